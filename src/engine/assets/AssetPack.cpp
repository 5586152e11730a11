/*
 * Turns the bytes of a pack into lookup tables. `Load` reads the file and hands it to `Parse`,
 * which checks signature and checksum and then reads the sections in their stored order; libraries
 * must follow sprites, because they point to them. A bad value only marks the shared `Reader` as
 * failed, and `Parse` checks that mark at the end and drops the whole pack. Pages, encoded clips
 * and data files are not copied but are views into the bytes that the pack keeps.
 */
#include "engine/assets/AssetPack.h"

#include <fstream>
#include <sstream>

#include "engine/assets/PackFormat.h"
#include "engine/services/Log.h"

namespace Engine {
namespace {

using PackFormat::Reader;

// The maps compare with `std::less<>`, so a `string_view` is looked up without building a string.
// The result points to the map's own entry.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

template <class Picture>
void ReadPlace(Reader& reader, Picture& picture, int pageCount) {
    reader.Read(picture.UvBottomLeft, picture.UvTopRight, picture.Page);
    // Pages are numbered from 0, so in a pack of three pages a picture on page 3 fails the read.
    if (picture.Page >= pageCount) reader.Fail();
}

Sprite ReadSprite(Reader& reader, int pageCount) {
    Sprite sprite;
    reader.Read(sprite.Name, sprite.Size, sprite.Pivot, sprite.Joint, sprite.Border);
    ReadPlace(reader, sprite, pageCount);
    return sprite;
}

SpriteLibraryAsset ReadLibrary(Reader& reader, const AssetPack& pack) {
    SpriteLibraryAsset library;
    reader.Read(library.Name);
    reader.ReadList([&] {
        std::string part;
        reader.Read(part);
        const Sprite* picture = pack.FindSprite(library.Name + '/' + part);
        // The entry is still added, with a null picture, but the failed reader makes `Parse` drop
        // the pack.
        if (!picture) reader.Fail();
        // Splits at the first dot: "arm.left" gives "arm" and "left", and "arm.left.up" gives
        // "arm" and "left.up". Without a dot the whole name is the first half and the second is
        // empty.
        const std::size_t dot = part.find('.');
        library.Entries.push_back({part.substr(0, dot), dot == part.npos ? "" : part.substr(dot + 1), picture});
    });
    return library;
}

Font ReadFont(Reader& reader, int pageCount) {
    Font font;
    reader.Read(font.CapHeight, font.Spread);
    reader.ReadList([&] {
        char32_t character = 0;
        Glyph glyph;
        reader.Read(character, glyph.Advance, glyph.Bounds);
        ReadPlace(reader, glyph, pageCount);
        font.Glyphs[character] = glyph;
    });
    reader.ReadList([&] {
        std::uint64_t pair = 0;
        reader.Read(pair);
        // The stored key already has the form of `Font::PairKey`, by which `GetKerning` looks it
        // up.
        reader.Read(font.Kerning[pair]);
    });
    return font;
}

SoundGroup ReadSound(Reader& reader) {
    SoundGroup group;
    std::uint8_t loops = 0;
    reader.Read(group.Name, group.MaxVoices, loops);
    group.Loops = loops != 0;
    reader.ReadList([&] {
        SoundClip& clip = group.Variations.emplace_back();
        reader.Read(clip.Name, clip.Seconds, clip.Encoded);
    });
    if (group.Variations.empty()) reader.Fail();
    return group;
}

}  // namespace

std::unique_ptr<AssetPack> AssetPack::Parse(std::string bytes, std::string& error) {
    if (!bytes.starts_with(PackFormat::Signature)) {
        error = "not an asset pack of this version";
        return nullptr;
    }
    auto pack = std::make_unique<AssetPack>();
    // The bytes move to their final place before anything is read, since the views taken from here
    // on point into them; moving them afterwards could leave those views dangling.
    pack->_bytes = std::move(bytes);
    Reader reader(std::string_view(pack->_bytes).substr(PackFormat::Signature.size()));
    std::uint64_t checksum = 0;
    reader.Read(checksum);
    // The checksum covers everything behind itself. A mismatch is not reported here but by the
    // check at the end.
    if (checksum != PackFormat::Hash(reader.Rest())) reader.Fail();

    // `std::move` only passes a reference, so the name is still intact when the key is copied from
    // it, whichever argument is evaluated first. For a duplicate name `emplace` keeps the earlier
    // asset.
    const auto add = [](auto& map, auto asset) { map.emplace(std::string(asset.Name), std::move(asset)); };
    reader.ReadList([&] { reader.Read(pack->_pages.emplace_back()); });
    reader.ReadList([&] { add(pack->_sprites, ReadSprite(reader, pack->PageCount())); });
    reader.ReadList([&] { add(pack->_libraries, ReadLibrary(reader, *pack)); });
    pack->_font = ReadFont(reader, pack->PageCount());
    reader.ReadList([&] { add(pack->_sounds, ReadSound(reader)); });
    reader.ReadList([&] {
        std::string path;
        reader.Read(path);
        reader.Read(pack->_dataFiles[path]);
    });

    // Bytes left over count as damage too, since a whole pack is used up exactly.
    if (reader.Failed() || !reader.Rest().empty()) {
        error = "the asset pack is damaged or incomplete";
        return nullptr;
    }
    return pack;
}

std::unique_ptr<AssetPack> AssetPack::Load(const std::string& path, std::string& error) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("{}: cannot open the asset pack", path);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    auto pack = Parse(bytes.str(), error);
    if (!pack) error = fmt::format("{}: {}", path, error);
    return pack;
}

const Sprite* AssetPack::FindSprite(std::string_view name) const {
    return FindIn(_sprites, name);
}

const SpriteLibraryAsset* AssetPack::FindLibrary(std::string_view name) const {
    return FindIn(_libraries, name);
}

const SoundGroup* AssetPack::FindSound(std::string_view name) const {
    return FindIn(_sounds, name);
}

const Sprite* AssetPack::GetSprite(std::string_view name) const {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) Log::Error("There is no sprite \"{}\"", name);
    return sprite;
}

const SpriteLibraryAsset* AssetPack::GetLibrary(std::string_view name) const {
    const SpriteLibraryAsset* library = FindLibrary(name);
    if (!library) Log::Error("There is no sprite library \"{}\"", name);
    return library;
}

}  // namespace Engine
