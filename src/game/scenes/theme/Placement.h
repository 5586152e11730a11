#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Where a rectangle goes in its parent. A margin runs from the parent's edge to the rectangle's own; a shift runs
/// right or up from the middle. The rectangle still scales and turns about its centre.
struct Placement {
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Offset;
    /// Along an axis whose anchors lie apart: how much shorter than its parent it is, whatever size was asked for.
    Vec2 Shrink;
};

/// The point at `share` of the rectangle goes on the same point of its parent, and is moved by `offset`.
inline Placement Anchored(Vec2 share, Vec2 offset = {}) {
    return {share, share, offset};
}

inline Placement Centre(float shiftX = 0, float shiftY = 0) {
    return Anchored({0.5f, 0.5f}, {shiftX, shiftY});
}
inline Placement Top(float margin = 0, float shiftX = 0) {
    return Anchored({0.5f, 1}, {shiftX, -margin});
}
inline Placement Bottom(float margin = 0, float shiftX = 0) {
    return Anchored({0.5f, 0}, {shiftX, margin});
}
inline Placement Left(float margin = 0, float shiftY = 0) {
    return Anchored({0, 0.5f}, {margin, shiftY});
}
inline Placement Right(float margin = 0, float shiftY = 0) {
    return Anchored({1, 0.5f}, {-margin, shiftY});
}
inline Placement TopLeft(float left = 0, float top = 0) {
    return Anchored({0, 1}, {left, -top});
}
inline Placement TopRight(float right = 0, float top = 0) {
    return Anchored({1, 1}, {-right, -top});
}
inline Placement BottomLeft(float left = 0, float bottom = 0) {
    return Anchored({0, 0}, {left, bottom});
}
inline Placement BottomRight(float right = 0, float bottom = 0) {
    return Anchored({1, 0}, {-right, bottom});
}

/// As wide as its parent, less `sides` at each end.
inline Placement AlongTop(float margin = 0, float sides = 0) {
    return {{0, 1}, {1, 1}, {0, -margin}, {2 * sides, 0}};
}
inline Placement AlongBottom(float margin = 0, float sides = 0) {
    return {{0, 0}, {1, 0}, {0, margin}, {2 * sides, 0}};
}

inline Placement Fill(Engine::Insets margin = {}) {
    const Vec2 low{margin.Left, margin.Bottom};
    const Vec2 high{margin.Right, margin.Top};
    return {{0, 0}, {1, 1}, (low - high) / 2.f, low + high};
}
inline Placement Inset(float margin) {
    return Fill({margin, margin, margin, margin});
}

}  // namespace Telvaro
