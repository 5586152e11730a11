/*
 * Holds the shader sources and links them into one program. Each vertex carries a style that
 * chooses between a glyph and a sprite, so both can share a draw call. Colours come out multiplied
 * by their alpha, as the renderer's blending expects.
 */
#include "host/gl/Shader.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine {

namespace {

// The third part of the position becomes w, by which GL divides the other two. The tint is
// multiplied by its alpha here. The last attribute arrives as plain bytes: page and mode stay as
// they are, while threshold and additive are divided by 255, so 51 becomes 0.2.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 clipPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in vec4 cornerFlash;
layout(location = 4) in vec4 pageModeThresholdAdditive;

out highp vec3 atlasPoint;
out mediump vec4 tint;
out mediump vec4 flash;
out mediump vec3 style;

void main() {
    gl_Position = vec4(clipPosition.xy, 0.0, clipPosition.z);
    atlasPoint = vec3(cornerUv, pageModeThresholdAdditive.x);
    tint = vec4(cornerTint.rgb * cornerTint.a, cornerTint.a);
    flash = cornerFlash;
    style = pageModeThresholdAdditive.yzw / vec3(1.0, 255.0, 255.0);
}
)";

// A glyph's alpha is a field whose outline lies at the threshold: dividing by its change per pixel
// gives an edge about one pixel wide, with half coverage on the outline. For a sprite, a threshold
// above 0 dissolves it: at 0.5 the edge is at 0.43, so noise below that vanishes and noise up to
// 0.57 glows. Additive lowers only the alpha, and after the discard, so it does not change which
// pixels are dropped.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;

uniform mediump sampler2DArray atlas;
uniform mediump float leastAlpha;

in highp vec3 atlasPoint;
in mediump vec4 tint;
in mediump vec4 flash;
in mediump vec3 style;
out mediump vec4 pixel;

// Leaning towards the larger mipmap keeps outlines crisp.
const float MipBias = -0.5;
const float BlotchesPerPage = 110.0;
const float GlowWidth = 0.14;
const vec3 Ember = vec3(1.0, 0.45, 0.1);
const vec3 WhiteHeat = vec3(1.0, 0.95, 0.6);

float Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 share = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), share.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), share.x), share.y);
}

vec4 Dissolve(vec4 color, float share) {
    float aboveEdge = Noise(atlasPoint.xy * BlotchesPerPage) - mix(-GlowWidth, 1.0, share);
    float heat = 1.0 - clamp(aboveEdge / GlowWidth, 0.0, 1.0);
    color.rgb = mix(color.rgb, mix(Ember, WhiteHeat, heat * heat) * color.a, min(heat * 3.0, 1.0));
    return color * clamp(aboveEdge * 40.0, 0.0, 1.0);
}

void main() {
    vec4 texel = texture(atlas, atlasPoint, MipBias);
    float fieldPerPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.001);
    bool isGlyph = style.x > 0.5;
    float threshold = style.y;

    if (isGlyph) {
        pixel = tint * clamp((texel.a - threshold) / fieldPerPixel + 0.5, 0.0, 1.0);
    } else {
        pixel = vec4(mix(texel.rgb, flash.rgb * texel.a, flash.a), texel.a) * tint;
        if (threshold > 0.0) pixel = Dissolve(pixel, threshold);
    }
    if (pixel.a < leastAlpha) discard;
    pixel.a *= 1.0 - style.z;
}
)";

// Shaders and programs have separate log functions of the same shape, hence the template. Longer
// logs are cut to 511 characters.
template <class GetLog>
std::string ReadLog(GetLog getLog, GLuint object) {
    char text[512] = "";
    getLog(object, sizeof text, nullptr, text);
    return text;
}

}  // namespace

unsigned BuildBatchProgram(std::string& error) {
    const GLuint program = glCreateProgram();
    std::string log;
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // A failed compilation is not checked here: it makes the link fail, and this log then
        // tells why.
        log += ReadLog(glGetShaderInfoLog, shader);
        glAttachShader(program, shader);
        // GL keeps an attached shader until its program goes.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VertexSource);
    attach(GL_FRAGMENT_SHADER, FragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    error = "the graphics driver refused the shader: " + log + ReadLog(glGetProgramInfoLog, program);
    // Driver logs span several lines, and the error is to stay on one.
    std::replace(error.begin(), error.end(), '\n', ' ');
    glDeleteProgram(program);
    return 0;
}

}  // namespace Engine
