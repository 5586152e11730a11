#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

/// The area the game draws into. Screen positions are in pixels from its top left corner.
class Screen {
public:
    int Width = 1080;
    int Height = 1920;
    /// How far notches and system bars reach in.
    Insets Unsafe;
    Event<> OnResize;

    Vec2 Size() const { return {Width, Height}; }
};

Screen& GetScreen();

}  // namespace Engine
