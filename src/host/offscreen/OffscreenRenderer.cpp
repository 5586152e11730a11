/*
 * Draws into a framebuffer on a context that has no surface, then copies the pixels to memory.
 * Creation goes from the context to the framebuffer to the renderer, as each needs the one before.
 * Rendering and destruction make the context current first, so other contexts may be used in
 * between.
 */
#include "host/offscreen/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "host/gl/Renderer.h"

namespace Engine {

namespace {

// New storage replaces the old, so each picture can have its own size. It relies on the
// framebuffer that creation left bound.
void Attach(GLuint buffer, GLenum attachment, GLenum format, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// It is defined here because the header only declares Renderer, and the pointer to it needs the
// whole type.
OffscreenRenderer::OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(const AssetPack& assets, std::string& error) {
    std::unique_ptr<OffscreenRenderer> offscreen(new OffscreenRenderer);
    if (!offscreen->CreateContext()) {
        error = "OpenGL ES 3.0 is not available without a display (Mesa's EGL provides it)";
        return nullptr;
    }
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &offscreen->_colorBuffer);
    glGenRenderbuffers(1, &offscreen->_stencilBuffer);

    offscreen->_renderer = Renderer::Create(assets, error);
    return offscreen->_renderer ? std::move(offscreen) : nullptr;
}

OffscreenRenderer::~OffscreenRenderer() {
    if (!_context) return;
    MakeCurrent();
    // The renderer deletes its GL objects, so it must go while the context is still current. The
    // framebuffer and its buffers go with the context.
    _renderer.reset();
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

Picture OffscreenRenderer::Render(const DrawList& list, int width, int height) {
    MakeCurrent();
    Attach(_colorBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    Attach(_stencilBuffer, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
    _renderer->Draw(list, {0, 0, width, height}, height);

    Picture picture{width, height, std::vector<Color32>(static_cast<std::size_t>(width * height))};
    // GL's rows start at the bottom: in a picture 4 high, row 0 is read from y = 3.
    for (int row = 0; row < height; ++row) {
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data() + row * width);
    }
    return picture;
}

bool OffscreenRenderer::CreateContext() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(_display, nullptr, nullptr)) return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is needed, since the context never gets a surface to match.
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return _context && MakeCurrent();
}

bool OffscreenRenderer::MakeCurrent() const {
    return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
}

}  // namespace Engine
