/*
 * Draws one colour from the list and sets it on the renderers as their base colour.
 */
#include "game/prototype/standalone/RandomizeMaterialColor.h"

#include "engine/graphics/Graphic.h"

namespace Telvaro {

void RandomizeMaterialColor::Apply() const {
    static constexpr Engine::ColorProperty BaseColor{"_BaseColor"};
    if (_randomColors.empty()) return;

    Engine::MaterialProperties properties;
    properties[BaseColor] = _randomColors[Random::Range(0, static_cast<int>(_randomColors.size()))];
    // Replaces the whole property set, so anything set on a renderer earlier is lost.
    for (Graphic* renderer : _renderers) renderer->m_Properties = properties;
}

}  // namespace Telvaro
