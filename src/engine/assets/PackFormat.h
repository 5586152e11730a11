#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

/// What the bake and the engine agree on. A pack is the signature, a checksum of the rest, and then counted lists of
/// pages, sprites, libraries, glyphs, kerning pairs, sounds and data files. A page is a run of tiles, each compressed
/// on its own, so that a changed picture is all that has to be baked again.
namespace Engine::PackFormat {

static_assert(std::endian::native == std::endian::little, "Values are copied to and from a pack as they are");

inline constexpr std::string_view Signature = "Telvaro pack 1\n";

/// Texels from the corner of a tile's cell to the tile: one texel of the smallest mip level.
inline constexpr int Padding = 4;

/// A cell is made of whole texels of the smallest mip level, and covers all that filtering reads around its tile.
constexpr int CellSize(int tileSize) {
    return (Padding + tileSize + Padding / 2 + Padding - 1) / Padding * Padding;
}

/// How a tile's palette indices are turned into the bytes that are deflated.
enum class Filter : std::uint8_t { None, Slope };

/// What `Filter::Slope` subtracts: the index that would carry on the slope of the neighbours to the left and above.
inline std::uint8_t PredictSlope(const std::uint8_t* indices, int width, int x, int y) {
    const std::uint8_t* here = indices + y * width + x;
    if (y == 0) return x == 0 ? 0 : here[-1];
    return x == 0 ? here[-width] : static_cast<std::uint8_t>(here[-1] + here[-width] - here[-width - 1]);
}

constexpr std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    return hash;
}

/// Appends plain values as they lie in memory, and strings after their length.
class Writer {
public:
    template <class... Values>
    void Write(const Values&... values) {
        (Put(values), ...);
    }
    void WriteCount(std::size_t count) { Put(static_cast<std::uint32_t>(count)); }
    /// For what another writer wrote.
    void Append(std::string_view bytes) { _bytes += bytes; }

    const std::string& Bytes() const { return _bytes; }

private:
    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            WriteCount(std::string_view(value).size());
            _bytes += value;
        } else {
            static_assert(std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>);
            _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }

    std::string _bytes;
};

/// Puts the signature and the checksum before the rest of a pack.
inline std::string Seal(const std::string& body) {
    Writer checksum;
    checksum.Write(Hash(body));
    return std::string(Signature) + checksum.Bytes() + body;
}

/// Reads what a `Writer` wrote. Past the end it leaves values as they were, and has failed for good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    template <class... Values>
    void Read(Values&... values) {
        (Get(values), ...);
    }

    /// Calls `readItem` once for each item of a counted list.
    template <class Function>
    void ReadList(Function readItem) {
        for (std::uint32_t left = ReadCount(); left > 0 && !_failed; --left) readItem();
    }

    void Fail() { _failed = true; }
    bool Failed() const { return _failed; }
    std::string_view Rest() const { return _rest; }

private:
    std::uint32_t ReadCount() {
        std::uint32_t count = 0;
        Get(count);
        return count;
    }

    std::string_view Take(std::size_t size) {
        if (size > _rest.size()) Fail();
        if (_failed) return {};
        const std::string_view taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    template <class T>
    void Get(T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = Take(ReadCount());
        } else if (const std::string_view bytes = Take(sizeof value); !_failed) {
            std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
        }
    }

    std::string_view _rest;
    bool _failed = false;
};

}  // namespace Engine::PackFormat
