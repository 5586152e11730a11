#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/AssetList.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/MinMax.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class DataReader;

/// The values that a number may take, both ends included.
struct Limits {
    double Min = -1e9;
    double Max = 1e9;
};

inline constexpr Limits NotNegative{.Min = 0};
inline constexpr Limits Positive{.Min = 0.001};
inline constexpr Limits AtLeastOne{.Min = 1};
inline constexpr Limits Share{0, 1};

/// A place in a data file. Reading it fills a field, or leaves the field alone and reports a fault with file, line
/// and key; reading an absent one does nothing.
///
///     unit["health"].Into(config.MaxHealth, AtLeastOne);
///     unit.Optional("boss").Into(config.IsBoss);
class DataValue {
public:
    bool Exists() const { return _node != nullptr; }
    /// Its own key in its table.
    const std::string& Key() const { return _key; }

    /// A key of a table that must be there.
    DataValue operator[](std::string_view key) const;
    DataValue Optional(std::string_view key) const;
    /// A table's values, in the order in which they are written.
    std::vector<DataValue> Entries(std::size_t atLeast = 0) const;
    /// An array's values.
    std::vector<DataValue> Items(std::size_t atLeast = 0, std::size_t atMost = Any) const;
    /// An array of exactly that many values; it always gives that many, absent ones after a fault.
    std::vector<DataValue> Row(std::size_t count) const;

    // Each returns whether it has filled the field.
    bool Into(bool& field) const;
    bool Into(std::string& field) const;
    bool Into(int& field, Limits limits = {}) const;
    bool Into(float& field, Limits limits = {}) const;
    /// [x, y]; z becomes 0.
    bool Into(Vec2& field, Limits limits = {}) const;
    bool Into(Vec3& field, Limits limits = {}) const;
    /// [min, max], or one number for both.
    bool Into(MinMax<int>& field, Limits limits = {}) const { return IntoRange(field, limits); }
    bool Into(MinMax<float>& field, Limits limits = {}) const { return IntoRange(field, limits); }
    /// "#RRGGBB" or "#RRGGBBAA".
    bool Into(Color& field) const;
    bool Into(const Sprite*& field) const;
    bool Into(const SpriteLibraryAsset*& field) const;
    /// The name of a sound group, or an empty text.
    bool IntoSound(std::string& field) const;

    /// By the value's name in the code.
    template <class Enum>
    requires std::is_enum_v<Enum>
    bool Into(Enum& field) const {
        std::string name;
        return Into(name) && Choose(name, field);
    }

    template <class Enum>
    bool KeyInto(Enum& field) const {
        return Choose(_key, field);
    }

    /// The asset that it names, or null. `kind` is for the message.
    template <class T>
    T* Among(AssetList<T>& assets, std::string_view kind) const {
        std::string name;
        if (!Into(name)) return nullptr;
        T* asset = assets.Find(name);
        if (!asset) FailUnknown(kind, name);
        return asset;
    }

    /// Reports a fault here, unless the value is absent.
    void Fail(std::string_view problem) const;
    bool Require(bool condition, std::string_view problem) const;

private:
    friend class DataReader;

    static constexpr std::size_t Any = std::numeric_limits<std::size_t>::max();

    DataValue(DataReader& reader, const void* node, std::string path, std::string key);
    DataValue Child(const void* node, std::string_view key) const;
    std::optional<double> Number(Limits limits) const;
    void FailUnknown(std::string_view kind, std::string_view name) const;

    template <class T>
    bool IntoRange(MinMax<T>& field, Limits limits) const;
    template <class Asset, class Finder>
    bool IntoAsset(const Asset*& field, std::string_view kind, Finder find) const;

    template <class Enum>
    bool Choose(std::string_view name, Enum& field) const {
        std::string choices;
        for (const EnumName<Enum>& row : NamesOf(field)) {
            if (row.Name == name) {
                field = row.Value;
                return true;
            }
            choices.append(choices.empty() ? "" : ", ").append(row.Name);
        }
        Fail('"' + std::string(name) + "\" is none of " + choices);
        return false;
    }

    DataReader* _reader;
    /// The parser's node, whose type stays out of this header.
    const void* _node;
    std::string _path;
    std::string _key;
};

/// Reads TOML data files and gathers all their faults. A key or a file that nobody has asked for is one too.
class DataReader {
public:
    /// Texts by their path within the data folder.
    using Files = std::map<std::string, std::string_view, std::less<>>;

    /// The files outlive the reader. Pictures and sounds are looked up in the running game's assets.
    explicit DataReader(const Files& files);
    ~DataReader();

    /// The file's top table; absent if the file is missing or malformed, which is a fault.
    DataValue Open(const std::string& file);
    /// In the order of their names. An empty folder is a fault.
    std::vector<std::string> FilesIn(std::string_view folder);

    /// Every fault, each as "file:line: key: problem".
    std::vector<std::string> Finish();

private:
    friend class DataValue;
    struct Parsed;

    void FailFile(std::string_view file, std::string_view problem);
    void ReportUnreadKeys(const DataValue& value);

    const Files& _files;
    std::unique_ptr<Parsed> _parsed;
    std::vector<std::string> _faults;
};

}  // namespace Telvaro
