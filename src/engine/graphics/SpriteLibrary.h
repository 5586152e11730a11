#pragma once

#include <string>

#include "engine/graphics/SpriteRenderer.h"

namespace Engine {

/// Holds the skin from which the resolvers on and below its node take their sprites.
class SpriteLibrary : public Component {
public:
    const SpriteLibraryAsset* m_Asset = nullptr;

    /// Lets each enabled resolver that uses this library pick its sprite again.
    void RefreshResolvers() const;
};

/// Puts one part of the nearest library, on its node or above, into the sprite renderer beside it.
class SpriteResolver : public Component {
public:
    std::string m_Category;

    /// Also runs whenever the resolver is switched on. A part that the library lacks leaves the renderer empty.
    void Resolve() const;

private:
    void OnEnable() override { Resolve(); }
};

}  // namespace Engine
