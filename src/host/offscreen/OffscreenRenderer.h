#pragma once

#include <memory>
#include <string>

#include "host/offscreen/Picture.h"

namespace Engine {

class AssetPack;
class Renderer;
struct DrawList;

/// The real renderer on a GL context that needs no display.
class OffscreenRenderer {
public:
    /// Null, with the reason in `error`, where there is no OpenGL ES 3.0.
    static std::unique_ptr<OffscreenRenderer> Create(const AssetPack& assets, std::string& error);
    ~OffscreenRenderer();

    Picture Render(const DrawList& list, int width, int height);

private:
    OffscreenRenderer();

    bool CreateContext();
    bool MakeCurrent() const;

    void* _display = nullptr;
    void* _context = nullptr;
    unsigned _colorBuffer = 0;
    unsigned _stencilBuffer = 0;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Engine
