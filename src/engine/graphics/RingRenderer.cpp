/*
 * Builds a ring from short straight quads, grouped into equal repeats of which each is one dash
 * and its gap, or a single closed turn when there are no dashes.
 */
#include "engine/graphics/RingRenderer.h"

#include <algorithm>

#include "engine/graphics/Painter.h"

namespace Engine {
namespace {

constexpr FloatProperty Scale{"_Scale"};
constexpr FloatProperty Repeat{"_Repeat"};

constexpr int PiecesPerTurn = 96;
/// The share of each repeat that is dash rather than gap.
constexpr float DashShare = 0.65f;

}  // namespace

void RingRenderer::Paint(Painter& painter) {
    const float outer = m_Radius * m_Properties[Scale];
    if (!m_Sprite || outer <= 0) return;
    // A thickness beyond the radius fills the whole disc.
    const float inner = std::max(outer - m_Thickness, 0.f);

    // The upper limit leaves each repeat at least one piece.
    const int dashes = static_cast<int>(glm::clamp<float>(m_Properties[Repeat], 0, PiecesPerTurn));
    const int repeats = std::max(dashes, 1);
    const int pieces = PiecesPerTurn / repeats;
    const auto direction = [&](int repeat, int piece) {
        // With 8 dashes, a repeat has 12 pieces over 0.65 of its 45 degrees.
        const float along = (dashes > 0 ? DashShare : 1) * static_cast<float>(piece) / static_cast<float>(pieces);
        const float angle = 2 * Pi * (static_cast<float>(repeat) + along) / static_cast<float>(repeats);
        // Angle 0 points along +y.
        return Vec2(std::sin(angle), std::cos(angle));
    };
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 from = direction(repeat, piece);
            const Vec2 to = direction(repeat, piece + 1);
            painter.DrawQuad(*m_Sprite, {from * inner, to * inner, to * outer, from * outer});
        }
    }
}

}  // namespace Engine
