#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"

namespace Engine {

/// One take of a sound.
struct SoundClip {
    std::string Name;
    float Seconds = 0;
    /// Ogg Vorbis, mono.
    std::string_view Encoded;
};

/// What a sound name stands for: interchangeable takes and how to play them.
struct SoundGroup {
    std::string Name;
    std::vector<SoundClip> Variations;
    /// The most takes that sound at once.
    int MaxVoices = 1;
    bool Loops = false;
};

/// Everything that the bake made from `assets/`, read from one file and resident for the whole run.
class AssetPack {
public:
    /// Three pages of this size fit the texture budget, mipmaps included; three of 2048 would not.
    static constexpr int PageSize = 1984;
    /// The padding between pictures keeps this many levels, the full-size one included, free of bleeding.
    static constexpr int MipLevels = 3;

    /// Null, with the reason in `error`, if the bytes are not a whole pack of this version.
    static std::unique_ptr<AssetPack> Parse(std::string bytes, std::string& error);
    static std::unique_ptr<AssetPack> Load(const std::string& path, std::string& error);

    /// The finders give null for an unknown name.
    const Sprite* FindSprite(std::string_view name) const;
    const SpriteLibraryAsset* FindLibrary(std::string_view name) const;
    const SoundGroup* FindSound(std::string_view name) const;
    /// Like the finders, but an unknown name is also logged as an error.
    const Sprite* GetSprite(std::string_view name) const;
    const SpriteLibraryAsset* GetLibrary(std::string_view name) const;

    const Font& GetFont() const { return _font; }
    const std::map<std::string, SoundGroup, std::less<>>& Sounds() const { return _sounds; }
    /// The text of every file under `assets/data/`, by its path from there, such as "levels/01.toml".
    const std::map<std::string, std::string_view, std::less<>>& DataFiles() const { return _dataFiles; }

    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Premultiplied RGBA rows, from v = 0 on; empty if the page is damaged.
    std::vector<std::uint8_t> DecodePage(int page) const;

private:
    std::string _bytes;
    std::vector<std::string_view> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, SpriteLibraryAsset, std::less<>> _libraries;
    std::map<std::string, SoundGroup, std::less<>> _sounds;
    std::map<std::string, std::string_view, std::less<>> _dataFiles;
    Font _font;
};

const AssetPack& GetAssets();

}  // namespace Engine
