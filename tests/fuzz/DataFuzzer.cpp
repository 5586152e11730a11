#include "engine/assets/AssetPack.h"
#include "fuzz/Fuzzer.h"
#include "game/data/loading/ReadCatalogue.h"
#include "playtest/headless/HeadlessPlatform.h"
#include "support/TestAssets.h"

using namespace Engine;
using namespace Telvaro;

/// The first line names the shipped file that the rest replaces.
void Fuzz(std::string_view input) {
    static HeadlessPlatform host;
    static const Runtime runtime(host.Services(TestAssets()), 1);

    const std::string_view name = input.substr(0, input.find('\n'));
    DataReader::Files files = GetAssets().DataFiles();
    const auto file = files.find(name);
    if (file == files.end()) return;
    file->second = input.substr(name.size());

    Catalogue catalogue;
    DataReader reader(files);
    ReadCatalogue(reader, catalogue);
    if (!reader.Finish().empty()) return;
    host.Progress.Replace({});
    catalogue.LoadProgress();
    host.Recorded.Clear();
}
