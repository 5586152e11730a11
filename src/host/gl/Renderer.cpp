/*
 * Turns a draw list into OpenGL ES calls. Creation builds the program, uploads the atlas and
 * leaves the program, texture, buffers and blending set, and drawing relies on that state instead
 * of setting it again. Each draw clears the surface, uploads the vertices of the whole list at
 * once, then goes through the batches with a scissor and stencil mode for each. Quads have four
 * vertices, and an index buffer that grows on demand splits them into triangles.
 */
#include "host/gl/Renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/assets/AssetPack.h"
#include "host/gl/Shader.h"

namespace Engine {

namespace {

// Two triangles that share corners 0 and 2. Quad 3 starts at vertex 12, so its indices are 12, 13,
// 14, 12, 14, 15.
constexpr GLuint QuadCorners[] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t IndicesPerQuad = std::size(QuadCorners);

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const AssetPack& assets, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer);
    renderer->_program = BuildBatchProgram(error);
    if (!renderer->_program || !renderer->UploadAtlas(assets, error)) return nullptr;

    glUseProgram(renderer->_program);
    renderer->_leastAlphaUniform = glGetUniformLocation(renderer->_program, "leastAlpha");
    renderer->DescribeVertices();
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by their alpha, so the source counts in full. A
    // pixel with colour but no alpha adds to what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_STENCIL_TEST);
    return renderer;
}

// The context must be current here. GL ignores the name 0, so a renderer that failed halfway
// through its creation can be destroyed too.
Renderer::~Renderer() {
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteTextures(1, &_atlas);
    glDeleteProgram(_program);
}

void Renderer::Draw(const DrawList& list, const Viewport& viewport, int surfaceHeight) {
    const Rect screen{{}, {viewport.Width, viewport.Height}};
    // Areas count from the top of the viewport, but GL counts from the bottom of the surface. With
    // a surface 1000 high and the viewport's top at 100, an area from 50 to 150 starts at 1000 -
    // 100 - 150 = 750. Taking the larger corner keeps the size from going negative, which
    // glScissor refuses.
    const auto clipTo = [&](const Rect& area) {
        const Rect shown = area.Intersection(screen);
        const glm::ivec2 min = glm::round(shown.Min), max = glm::round(glm::max(shown.Min, shown.Max));
        glScissor(viewport.Left + min.x, surfaceHeight - viewport.Top - max.y, max.x - min.x, max.y - min.y);
    };

    glViewport(viewport.Left, surfaceHeight - viewport.Top - viewport.Height, viewport.Width, viewport.Height);
    // A clear obeys the colour mask, and the last batch of the previous frame may have left it
    // off.
    SetStencil(Stencil::Ignore);
    // A clear obeys the scissor too: the black one must reach the whole surface, the background
    // only the viewport.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    clipTo(screen);
    glClearColor(list.Background.r, list.Background.g, list.Background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    ReserveQuads(list.Vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices.size() * sizeof(Vertex)), list.Vertices.data(),
                 GL_STREAM_DRAW);

    bool marksWereUsed = false;
    for (const DrawList::Batch& batch : list.Batches) {
        const Stencil mode = batch.State.StencilMode;
        // One cut-out's marks must not show in the next.
        if (mode == Stencil::Mark && marksWereUsed) {
            // The last batch's scissor would leave marks standing outside it.
            clipTo(screen);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        // Marks in a row add up to one cut-out, and only a batch that tests them uses them up. In
        // Mark, Mark, Inside, Mark, just the last one clears.
        if (mode != Stencil::Ignore) marksWereUsed = mode != Stencil::Mark;

        clipTo(batch.State.Scissor.value_or(screen));
        SetStencil(mode);
        // The offset is in bytes: six indices of four bytes make 24 per quad, so a batch from quad
        // 10 starts at 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.QuadCount * IndicesPerQuad), GL_UNSIGNED_INT,
                       BufferOffset(batch.FirstQuad * sizeof QuadCorners));
    }
}

bool Renderer::UploadAtlas(const AssetPack& assets, std::string& error) {
    constexpr int Size = AssetPack::PageSize;
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, AssetPack::MipLevels, GL_RGBA8, Size, Size, assets.PageCount());
    for (int page = 0; page < assets.PageCount(); ++page) {
        const std::vector<std::uint8_t> pixels = assets.DecodePage(page);
        if (pixels.empty()) {
            error = fmt::format("page {} of the asset pack is damaged", page);
            return false;
        }
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, Size, Size, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // The smaller levels are made from level 0, so every page must be in place by now.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (glGetError() != GL_OUT_OF_MEMORY) return true;
    error = "there is not enough graphics memory for the game's pictures";
    return false;
}

void Renderer::DescribeVertices() {
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);

    GLuint location = 0;
    // Locations count up from 0, so the order of these calls must match the layout numbers in the
    // vertex shader. A share arrives as 0 to 1 instead of 0 to 255.
    const auto describe = [&location](GLint count, GLenum type, bool isShare, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, isShare, sizeof(Vertex), BufferOffset(offset));
    };
    describe(3, GL_FLOAT, false, offsetof(Vertex, Clip));
    describe(2, GL_FLOAT, false, offsetof(Vertex, Uv));
    describe(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Tint));
    describe(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Flash));
    describe(4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, Page));
}

// The indices are the same for any list, so they are rebuilt only when a list outgrows them.
// Doubling makes that rare: 100 quads reserve room for 200, or 1200 indices.
void Renderer::ReserveQuads(std::size_t count) {
    if (count <= _quadCapacity) return;
    _quadCapacity = count * 2;
    std::vector<GLuint> indices;
    indices.reserve(_quadCapacity * IndicesPerQuad);
    for (GLuint quad = 0; quad < _quadCapacity; ++quad) {
        for (const GLuint corner : QuadCorners) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::SetStencil(Stencil mode) const {
    const bool marks = mode == Stencil::Mark;
    glColorMask(!marks, !marks, !marks, !marks);
    // Marking draws no colour, and the shader discards pixels below half alpha, so they leave no
    // mark. At 0 nothing is discarded.
    glUniform1f(_leastAlphaUniform, marks ? 0.5f : 0);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
    // The 1 is both the value that marking writes and the one that later batches compare with.
    glStencilFunc(mode == Stencil::Inside ? GL_EQUAL : (mode == Stencil::Outside ? GL_NOTEQUAL : GL_ALWAYS), 1, 0xff);
}

}  // namespace Engine
