#pragma once

#include "engine/ui/Image.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Scrolls the tiled image on its node.
class UiBackgroundScroller : public Component {
public:
    Vec2 m_ScrollDirection;
    /// In tiles per second.
    float m_ScrollSpeed = 0;

private:
    void OnCreate() override { _image = GetNode().Get<Image>(); }
    void OnFrame() override { _image->m_TileOffset += m_ScrollDirection * m_ScrollSpeed * Time::Delta(); }

    Image* _image = nullptr;
};

}  // namespace Telvaro
