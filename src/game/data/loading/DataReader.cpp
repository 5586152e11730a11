/*
 * Turns TOML texts into checked fields and gathers faults instead of stopping at the first. Open
 * parses a file and hands out a DataValue for its top table; look-ups from there give child values
 * that carry a node and a path for messages. They also mark what was asked for in the shared
 * Parsed state, from which Finish, called after all reading, reports unknown keys and files. An
 * absent value stays silent down the whole chain, so that one fault does not set off others.
 */
#include "game/data/loading/DataReader.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/AssetPack.h"
#include "engine/core/Toml.h"
#include "game/foundation/AssetIndex.h"

namespace Telvaro {

struct DataReader::Parsed {
    // A deque, because values point straight at these tables and adding another file must not move
    // them.
    std::deque<toml::table> Files;
    std::unordered_set<std::string> Opened;
    /// The values that were asked for, and the tables that were asked for any.
    std::unordered_set<const void*> Visited;
    std::unordered_set<const void*> Entered;
};

namespace {

// The cast holds only because each pointer was a toml::node pointer before it became void. Callers
// check Exists first, as null must not get here.
const toml::node& NodeOf(const void* node) {
    return *static_cast<const toml::node*>(node);
}

std::string Place(const toml::source_region& source) {
    return fmt::format("{}{}:{}", AssetIndex::DataFolder, source.path ? *source.path : "", source.begin.line);
}

}  // namespace

DataValue::DataValue(DataReader& reader, const void* node, std::string path, std::string key)
    : _reader(&reader), _node(node), _path(std::move(path)), _key(std::move(key)) {}

DataValue DataValue::operator[](std::string_view key) const {
    DataValue value = Optional(key);
    // The missing key has no node, so the fault borrows the table's for its file and line, while
    // the path names the key. If the parent is no table, Optional has already said so.
    if (!value.Exists() && Exists() && NodeOf(_node).is_table()) Child(_node, key).Fail("is missing");
    return value;
}

DataValue DataValue::Optional(std::string_view key) const {
    // An absent parent gives an absent child, so that look-ups can be chained without checks.
    if (!Exists()) return Child(nullptr, key);
    const toml::table* table = NodeOf(_node).as_table();
    // The insertion tells whether this is the first look, so a value that is no table is reported
    // once, however many keys are asked of it.
    const bool firstLook = _reader->_parsed->Entered.insert(_node).second;
    if (!table && firstLook) Fail("must be a table");

    const toml::node* child = table ? table->get(key) : nullptr;
    _reader->_parsed->Visited.insert(child);
    return Child(child, key);
}

std::vector<DataValue> DataValue::Entries(std::size_t atLeast) const {
    std::vector<DataValue> entries;
    if (!Exists() || !Require(NodeOf(_node).is_table(), "must be a table")) return entries;
    // Going through Optional marks each key as asked for; otherwise Finish would report it as
    // unknown.
    for (const auto& [key, child] : *NodeOf(_node).as_table()) entries.push_back(Optional(key));
    std::sort(entries.begin(), entries.end(), [](const DataValue& a, const DataValue& b) {
        return NodeOf(a._node).source().begin < NodeOf(b._node).source().begin;
    });
    if (entries.size() < atLeast) Fail(fmt::format("must hold at least {}", atLeast));
    return entries;
}

std::vector<DataValue> DataValue::Items(std::size_t atLeast, std::size_t atMost) const {
    std::vector<DataValue> items;
    if (!Exists() || !Require(NodeOf(_node).is_array(), "must be an array")) return items;
    const toml::array& array = *NodeOf(_node).as_array();
    if (array.size() < atLeast || array.size() > atMost) {
        const char* bound = atLeast == atMost ? "exactly" : (array.size() < atLeast ? "at least" : "at most");
        // The clamp yields the bound that was broken: with 2 to 4 allowed, 1 value gives "at least
        // 2" and 5 give "at most 4".
        Fail(fmt::format("must hold {} {}", bound, std::clamp(array.size(), atLeast, atMost)));
        return items;
    }
    for (const toml::node& item : array) {
        // The size before the insertion is the item's index, so the first item of "units" gets the
        // path "units[0]".
        items.push_back({*_reader, &item, fmt::format("{}[{}]", _path, items.size()), _key});
    }
    return items;
}

std::vector<DataValue> DataValue::Row(std::size_t count) const {
    std::vector<DataValue> items = Items(count, count);
    // After a fault Items returns nothing; the absent values put in its place let callers index
    // each position unchecked.
    items.resize(count, Child(nullptr, _key));
    return items;
}

bool DataValue::Into(bool& field) const {
    if (!Exists() || !Require(NodeOf(_node).is_boolean(), "must be true or false")) return false;
    field = NodeOf(_node).as_boolean()->get();
    return true;
}

bool DataValue::Into(std::string& field) const {
    if (!Exists() || !Require(NodeOf(_node).is_string(), "must be a text")) return false;
    field = NodeOf(_node).as_string()->get();
    return true;
}

bool DataValue::Into(int& field, Limits limits) const {
    // Number would also accept 2.5, which the cast would cut to 2, so the type is checked first.
    // The default limits of a billion either way fit into an int.
    if (!Exists() || !Require(NodeOf(_node).is_integer(), "must be a whole number")) return false;
    const std::optional<double> number = Number(limits);
    if (number) field = static_cast<int>(*number);
    return number.has_value();
}

bool DataValue::Into(float& field, Limits limits) const {
    const std::optional<double> number = Number(limits);
    if (number) field = static_cast<float>(*number);
    return number.has_value();
}

bool DataValue::Into(Vec2& field, Limits limits) const {
    const std::vector<DataValue> parts = Row(2);
    return parts[0].Into(field.x, limits) && parts[1].Into(field.y, limits);
}

bool DataValue::Into(Vec3& field, Limits limits) const {
    // Reading into a local first leaves the field as it was if either part fails.
    Vec2 flat;
    if (!Into(flat, limits)) return false;
    field = {flat, 0};
    return true;
}

template <class T>
bool DataValue::IntoRange(MinMax<T>& field, Limits limits) const {
    if (!Exists()) return false;
    // A single number serves as both ends: 4 gives 4 to 4, while [4, 5] gives 4 to 5.
    const std::vector<DataValue> ends = NodeOf(_node).is_array() ? Row(2) : std::vector{*this, *this};
    // Both ends go into a local, so that a fault in either, or a wrong order, leaves the field
    // alone.
    MinMax<T> range;
    if (!ends[0].Into(range.Min, limits) || !ends[1].Into(range.Max, limits)) return false;
    if (!Require(range.Min <= range.Max, "must give the lower end first")) return false;
    field = range;
    return true;
}

// The header's inline overloads call IntoRange, but its body is only here, so both instances must
// be made here for other files to link.
template bool DataValue::IntoRange(MinMax<int>&, Limits) const;
template bool DataValue::IntoRange(MinMax<float>&, Limits) const;

bool DataValue::Into(Color& field) const {
    std::string text;
    if (!Into(text)) return false;
    const std::optional<Color> color = Color::Parse(text);
    if (color) field = *color;
    return Require(color.has_value(), "must be a colour such as \"#ffbe2e\"");
}

template <class Asset, class Finder>
bool DataValue::IntoAsset(const Asset*& field, std::string_view kind, Finder find) const {
    std::string name;
    if (!Into(name)) return false;
    // The finder is a pointer to a member of the asset pack, which lets one body serve both
    // pictures and sheets.
    field = (Engine::GetAssets().*find)(name);
    if (!field) FailUnknown(kind, name);
    return field != nullptr;
}

bool DataValue::Into(const Sprite*& field) const {
    return IntoAsset(field, "picture", &Engine::AssetPack::FindSprite);
}

bool DataValue::Into(const SpriteLibraryAsset*& field) const {
    return IntoAsset(field, "sheet", &Engine::AssetPack::FindLibrary);
}

bool DataValue::IntoSound(std::string& field) const {
    if (!Into(field)) return false;
    // An empty text is accepted without a look-up.
    const bool known = field.empty() || Engine::GetAssets().FindSound(field);
    if (!known) FailUnknown("sound", field);
    return known;
}

void DataValue::Fail(std::string_view problem) const {
    // There is no node to take a place from, and a required key or a file that is absent has been
    // reported where it was looked up.
    if (!Exists()) return;
    const std::string place = Place(NodeOf(_node).source());
    _reader->_faults.push_back(_path.empty() ? fmt::format("{}: {}", place, problem)
                                             : fmt::format("{}: {}: {}", place, _path, problem));
}

bool DataValue::Require(bool condition, std::string_view problem) const {
    if (!condition) Fail(problem);
    return condition;
}

DataValue DataValue::Child(const void* node, std::string_view key) const {
    return {*_reader, node, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", key), std::string(key)};
}

std::optional<double> DataValue::Number(Limits limits) const {
    if (!Exists() || !Require(NodeOf(_node).is_number(), "must be a number")) return std::nullopt;
    // A number that the library cannot give as a double counts as infinity and breaks the upper
    // limit. A nan fails both comparisons and is refused with the lower limit's message.
    const double number = NodeOf(_node).value_or(std::numeric_limits<double>::infinity());
    if (number >= limits.Min && number <= limits.Max) return number;
    Fail(number > limits.Max ? fmt::format("must be at most {}", limits.Max)
                             : fmt::format("must be at least {}", limits.Min));
    return std::nullopt;
}

void DataValue::FailUnknown(std::string_view kind, std::string_view name) const {
    Fail(fmt::format("there is no {} \"{}\"", kind, name));
}

DataReader::DataReader(const Files& files) : _files(files), _parsed(std::make_unique<Parsed>()) {}

DataReader::~DataReader() = default;

DataValue DataReader::Open(const std::string& file) {
    // Marked before the look-up, so that Finish does not report a malformed file a second time as
    // unknown.
    _parsed->Opened.insert(file);
    const toml::node* top = nullptr;
    if (const auto text = _files.find(file); text == _files.end()) {
        FailFile(file, "is missing");
    } else if (toml::parse_result result = Engine::ParseToml(text->second, file)) {
        // The parse result is local, so its table moves into the reader before its address is
        // handed out; values are valid only as long as the reader.
        top = &_parsed->Files.emplace_back(std::move(result).table());
    } else {
        // The top stays null, so all reads from a malformed file do nothing and this stays its one
        // fault.
        _faults.push_back(fmt::format("{}: {}", Place(result.error().source()), result.error().description()));
    }
    return {*this, top, {}, {}};
}

std::vector<std::string> DataReader::FilesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [name, text] : _files) {
        // A plain prefix test: "levels" would match "levels2.toml" too, while "levels/" would not.
        // The files found are not marked as opened; that takes a call to Open.
        if (name.starts_with(folder)) names.push_back(name);
    }
    if (names.empty()) FailFile(folder, "holds no file");
    return names;
}

// Must come after the last read, since keys not yet asked for count as unknown, and the gathered
// faults are moved out to the caller.
std::vector<std::string> DataReader::Finish() {
    for (const toml::node& top : _parsed->Files) ReportUnreadKeys({*this, &top, {}, {}});
    for (const auto& [name, text] : _files) {
        if (!_parsed->Opened.contains(name)) FailFile(name, "is not a known file");
    }
    return std::move(_faults);
}

void DataReader::FailFile(std::string_view file, std::string_view problem) {
    _faults.push_back(fmt::format("{}{}: {}", AssetIndex::DataFolder, file, problem));
}

void DataReader::ReportUnreadKeys(const DataValue& value) {
    const toml::node& node = NodeOf(value._node);
    if (node.is_array()) {
        // Items carry no marks of their own, so arrays are only walked through to reach the tables
        // inside them.
        for (const DataValue& item : value.Items()) ReportUnreadKeys(item);
    }
    // A table that was never entered has been refused as a whole.
    if (!node.is_table() || !_parsed->Entered.contains(value._node)) return;
    for (const auto& [key, child] : *node.as_table()) {
        const DataValue entry = value.Child(&child, key);
        // An unknown key is reported once and not descended into, so the keys below it add no
        // faults.
        if (entry.Require(_parsed->Visited.contains(&child), "is not a known key")) ReportUnreadKeys(entry);
    }
}

}  // namespace Telvaro
