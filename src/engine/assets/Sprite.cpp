/*
 * Looks a part up by scanning the entries in order, so the first match wins.
 */
#include "engine/assets/Sprite.h"

namespace Engine {

const Sprite* SpriteLibraryAsset::GetSprite(std::string_view category, std::string_view label) const {
    for (const Entry& entry : Entries) {
        if (entry.Category == category && entry.Label == label) return entry.Picture;
    }
    return nullptr;
}

}  // namespace Engine
