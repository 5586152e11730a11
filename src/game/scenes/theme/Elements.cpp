/*
 * Turns plain argument structs into configured scene nodes, on which the other scene builders
 * rest. UI pieces go through `AddRect`, which converts a placement into anchors, size and
 * position; rows, columns and labels that follow their content then have their pivot and position
 * reset by `GrowFromAnchor`. World sprites and labels skip that path and are ordinary children at
 * a position. Labels of both kinds get their style from `AddText`.
 */
#include "game/scenes/theme/Elements.h"

#include "engine/assets/AssetPack.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LinearLayout.h"

namespace Telvaro {

using namespace Engine;

namespace {

/// For a rectangle whose length along an axis follows its content: it keeps its margin by growing from its anchor.
void GrowFromAnchor(RectNode& rect, const Placement& at, int axis) {
    // Has to run after `AddRect`, whose position assumes a known size. With an anchor of 1 the
    // pivot is 1 too, so the right edge stays put as the text or the children get longer.
    rect.Pivot[axis] = at.AnchorMin[axis];
    rect.LocalPosition[axis] = at.Offset[axis];
}

// Anchors that lie apart tie the length to the parent's, and the given size is then ignored on
// that axis.
bool Stretches(const Placement& at, int axis) {
    return at.AnchorMin[axis] != at.AnchorMax[axis];
}

RectNode& AddLine(Node& parent, const LineArgs& args, Axis direction) {
    RectNode& rect = AddRect(parent, {.name = args.name, .at = args.at, .size = args.size});
    const int axis = direction == Axis::Horizontal ? 0 : 1;
    auto& layout = rect.Add<LinearLayout>();
    layout.m_Axis = direction;
    layout.m_Spacing = args.spacing;
    layout.m_Padding = args.padding;
    // A length of 0 means "fit the children" only where the anchors coincide; a stretched line
    // already has its length from the parent.
    layout.m_FitsContent = args.size[axis] == 0 && !Stretches(args.at, axis);
    if (layout.m_FitsContent) GrowFromAnchor(rect, args.at, axis);
    return rect;
}

// Leaves overflow and sorting order to the callers, as the first matters to labels in a rectangle
// and the second to those in the world.
Label& AddText(Node& node, const std::string& text, const Theme::TextStyle& style, TextAlign align) {
    auto& label = node.Add<Label>();
    label.m_Text = text;
    label.m_FontSize = style.Size;
    label.m_Color = style.Tint;
    label.m_OutlineWidth = style.OutlineWidth;
    label.m_ShadowDrop = style.ShadowDrop;
    label.m_OutlineColor = Theme::Outline;
    label.m_Align = align;
    return label;
}

}  // namespace

const Sprite* Art(std::string_view name) {
    return name.empty() ? nullptr : GetAssets().GetSprite(name);
}

RectNode& AddCanvas(Node& parent, const CanvasArgs& args) {
    RectNode& rect = parent.AddRect(args.name);
    rect.Add<Canvas>().m_SortingOrder = args.order;
    return rect;
}

RectNode& AddSafeArea(Node& parent) {
    RectNode& rect = AddRect(parent, {.name = "SafeArea"});
    rect.FitsSafeArea = true;
    return rect;
}

RectNode& AddRect(Node& parent, const RectArgs& args) {
    const Placement& at = args.at;
    RectNode& rect = parent.AddRect(args.name);
    rect.AnchorMin = at.AnchorMin;
    rect.AnchorMax = at.AnchorMax;
    for (const int axis : {0, 1}) {
        const bool stretches = Stretches(at, axis);
        // On a stretched axis this is the difference from the parent's length, hence the minus: a
        // shrink of 40 leaves the rectangle 40 shorter.
        rect.SizeDelta[axis] = stretches ? -at.Shrink[axis] : args.size[axis];
        // Shifts the middle by half the size, so that the offset is measured to the near edge.
        // With anchor 0, size 200 and offset 30 the middle is at 130; with anchor 1 the shift is
        // -100, and with 0.5 it is 0.
        rect.LocalPosition[axis] = at.Offset[axis] + (stretches ? 0 : (0.5f - at.AnchorMin[axis]) * args.size[axis]);
    }
    rect.SetActive(args.shown);
    return rect;
}

CanvasGroup& AddGroup(Node& parent, const RectArgs& args) {
    return AddRect(parent, args).Add<CanvasGroup>();
}

RectNode& AddRow(Node& parent, const LineArgs& args) {
    return AddLine(parent, args, Axis::Horizontal);
}

RectNode& AddColumn(Node& parent, const LineArgs& args) {
    return AddLine(parent, args, Axis::Vertical);
}

Image& AddImage(Node& parent, const ImageArgs& args) {
    const Sprite* sprite = Art(args.sprite);
    // Without a size or a sprite the image is 100 by 100.
    const Vec2 size = args.size.value_or(sprite ? sprite->Size : Vec2(100));
    const bool sliced = sprite && sprite->Border != Insets();
    auto& image = AddRect(parent, {.name = args.name, .at = args.at, .size = size, .shown = args.shown}).Add<Image>();
    image.m_Sprite = sprite;
    image.m_Color = args.color;
    image.m_Fit = args.fit.value_or(sliced ? Image::Fit::Stretch : Image::Fit::Contain);
    return image;
}

Label& AddLabel(Node& parent, const LabelArgs& args) {
    // By default the height is one font size, and the width of 0 is left for `FitRect` to replace.
    RectNode& rect =
        AddRect(parent, {.name = args.name, .at = args.at, .size = args.size.value_or(Vec2(0, args.style.Size))});
    Label& label = AddText(rect, args.text, args.style, args.align);
    if (args.size || Stretches(args.at, 0)) {
        label.m_Overflow = args.wraps ? Label::Overflow::Wrap : Label::Overflow::Shrink;
    } else {
        label.m_Overflow = Label::Overflow::FitRect;
        GrowFromAnchor(rect, args.at, 0);
    }
    return label;
}

SpriteRenderer& AddSprite(Node& parent, const SpriteArgs& args) {
    Node& node = parent.AddChild(args.name, {args.at, 0});
    node.SetScale(args.scale);
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.m_Sprite = Art(args.sprite);
    renderer.m_Color = args.color;
    renderer.m_Size = args.size;
    renderer.m_SortingOrder = args.order;
    return renderer;
}

Label& AddWorldLabel(Node& parent, const WorldLabelArgs& args) {
    Label& label = AddText(parent.AddChild(args.name, {args.at, 0}), args.text, args.style, args.align);
    label.m_SortingOrder = args.order;
    return label;
}

}  // namespace Telvaro
