/*
 * Opens an SDL window with its OpenGL context, converts between its units and paces the frames.
 * Hints are set before SDL starts and context attributes before the window is created, because
 * they take effect then. The first present shows the window; each one swaps and then sleeps for
 * what is left of the frame. The destructor accepts a half-opened window, so a failed opening only
 * has to return.
 */
#include "host/desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "host/common/FramePacing.h"

namespace Engine {

namespace {

using Seconds = std::chrono::duration<double>;

/// SDL falls back on these when it finds no display, and the game would run unseen.
bool FellBackToNoDisplay() {
    // To be asked only after SDL has started: without a driver the name is null, which a string
    // view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

glm::ivec2 FittingSize() {
    // These bounds stand if the query fails. They give a unit of 67, cut to 60, and so a window of
    // 540 by 960.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int unit = std::min(usable.h / 16, usable.w / 9) * 9 / 10;
    return {unit * 9, unit * 16};
}

}  // namespace

double SteadySeconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<Window> Window::Open(const char* title, int width, int height, std::string& error) {
    std::unique_ptr<Window> window(new Window);
    // Otherwise SDL would report a touch as a mouse press as well, and each tap would arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        error = "there is no display to open a window on (playtest runs the game without one)";
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(part, 8);
    }
    const glm::ivec2 size = width > 0 ? glm::ivec2(width, height) : FittingSize();
    window->_window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window->_window) window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->_window, 180, 320);
    SDL_StopTextInput();
    return window;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

glm::ivec2 Window::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 Window::PointToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // With 800 points across 1600 pixels, 100 becomes 200. The floor of 1 avoids a division by
    // zero.
    return Vec2(x, y) * Vec2(SizeInPixels()) / Vec2(glm::max(points, 1));
}

bool Window::IsMinimized() const {
    // Before the first present the window is hidden but not minimized. If that counted, the host
    // would wait and never draw the frame that shows it.
    return _shown && (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present(int targetRate) {
    if (!std::exchange(_shown, true)) SDL_ShowWindow(_window);
    const int displayRate = DisplayRate();
    const int refreshes = RefreshesPerFrame(displayRate, targetRate);
    // At 60 Hz and a target of 30, a frame lasts 2 refreshes. If the driver refuses that interval
    // it gets 1, and the sleep below makes up the rest.
    if (std::exchange(_refreshesPerFrame, refreshes) != refreshes && SDL_GL_SetSwapInterval(refreshes) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    SDL_GL_SwapWindow(_window);

    // Not every driver waits for the display. The sleep is a little short, so that it never delays one that does.
    const double now = SteadySeconds();
    // Counted from the previous deadline, here 0.033 seconds on. A late frame starts afresh from
    // now, so no burst of short frames follows.
    _nextFrame = std::max(_nextFrame + 0.99 * refreshes / displayRate, now);
    std::this_thread::sleep_for(Seconds(_nextFrame - now));
}

int Window::DisplayRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // SDL gives 0 for an unknown rate, by which the pacing would otherwise divide.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

}  // namespace Engine
