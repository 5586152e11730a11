/*
 * Fuzzes the reading of game data with a real runtime behind it. An input names one shipped file
 * and supplies new text for it; if the whole set then reads without a fault, loading progress is
 * tried as well. The custom mutator works on values and lines, so that more inputs reach the
 * checks behind the parser.
 */
#include <iterator>

#include "engine/assets/AssetPack.h"
#include "engine/core/Random.h"
#include "fuzz/Fuzzer.h"
#include "game/data/loading/ReadCatalogue.h"
#include "host/native/InstalledPack.h"
#include "playtest/headless/HeadlessPlatform.h"

using namespace Engine;
using namespace Telvaro;

/// The others would only slow each run down.
constexpr std::string_view OneLevel = "levels/01.toml";

/// The first line names the shipped file that the rest replaces.
void Fuzz(std::string_view input) {
    // Built once for the whole run, host first, since runtime is made from its services and must
    // be destroyed before it.
    static HeadlessPlatform host;
    static const Runtime runtime(host.Services(InstalledPackOrExit()), 1);

    const std::string_view name = input.substr(0, input.find('\n'));
    DataReader::Files files = GetAssets().DataFiles();
    std::erase_if(files, [](const auto& each) { return each.first.starts_with("levels/") && each.first != OneLevel; });
    const auto file = files.find(name);
    if (file == files.end()) return;
    file->second = input.substr(name.size());

    Catalogue catalogue;
    DataReader reader(files);
    ReadCatalogue(reader, catalogue);
    if (!reader.Finish().empty()) return;
    // The host outlives the input, so its progress is emptied, or one input would affect the next.
    host.Progress.Replace({});
    catalogue.LoadProgress();
    host.Recorded.Clear();
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Mostly swaps one value for an odd one, or drops a line: a change of bytes seldom gets past the TOML parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr std::string_view OddValues[] = {"0",    "-1",   "31", "1000000000", "1e39",   "nan",        "0.5",
                                              "true", "\"\"", "[]", "[[]]",       "[5, 1]", "\"goblin\"", "{}"};
    RandomStream random(seed);
    std::string text(reinterpret_cast<const char*>(data), size);
    // Range leaves out its upper end: 0 falls back to changed bytes, 1 empties a line, 2 replaces
    // up to the line's end, and 3 to 7 up to the next comma, closing bracket or line end.
    const int kind = random.Range(0, 8);
    const std::size_t before = text.find_first_of(kind == 1 ? "\n" : "=[,", random.Range(0, static_cast<int>(size)));
    if (kind == 0 || before == text.npos) return LLVMFuzzerMutate(data, size, capacity);

    const std::size_t start = before + 1;
    const std::size_t end = text.find_first_of(kind <= 2 ? "\n" : ",]}\n", start);
    text.replace(start, end - start,
                 kind == 1 ? "" : OddValues[random.Range(0, static_cast<int>(std::size(OddValues)))]);
    return text.copy(reinterpret_cast<char*>(data), capacity);
}
