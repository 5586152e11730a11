#pragma once

#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"
#include "host/common/Viewport.h"

namespace Engine {

class AssetPack;

/// Draws a draw list with OpenGL ES 3.0, one call per batch. It has its context to itself, and needs a stencil buffer.
class Renderer {
public:
    /// Uploads the atlas to the current context. Null, with the reason in `error`, if that fails.
    static std::unique_ptr<Renderer> Create(const AssetPack& assets, std::string& error);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Fills the bound framebuffer, which is `surfaceHeight` pixels high: the picture in the viewport, black around it.
    void Draw(const DrawList& list, const Viewport& viewport, int surfaceHeight);

private:
    Renderer() = default;

    bool UploadAtlas(const AssetPack& assets, std::string& error);
    void DescribeVertices();
    void ReserveQuads(std::size_t count);
    void SetStencil(Stencil mode) const;

    unsigned _program = 0;
    unsigned _atlas = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    int _leastAlphaUniform = -1;
    std::size_t _quadCapacity = 0;
};

}  // namespace Engine
