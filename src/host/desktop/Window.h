#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// A resizable window with a current OpenGL ES 3.0 context. It is hidden until its first frame.
class Window {
public:
    /// A width of 0 asks for a portrait window that fits the display. Null, with the reason in `error`, on failure.
    static std::unique_ptr<Window> Open(const char* title, int width, int height, std::string& error);
    Window(const Window&) = delete;
    ~Window();

    glm::ivec2 SizeInPixels() const;
    /// From the units in which the mouse is reported, which differ from pixels on a dense display.
    Vec2 PointToPixels(int x, int y) const;
    bool IsMinimized() const;

    /// Shows what was drawn, and returns when it is time for the next frame.
    void Present(int targetRate);

private:
    Window() = default;

    int DisplayRate() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _shown = false;
    int _refreshesPerFrame = 0;
    double _nextFrame = 0;
};

/// On a clock that never jumps.
double SteadySeconds();

}  // namespace Engine
