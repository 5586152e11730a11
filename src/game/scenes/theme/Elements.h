#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "game/scenes/theme/Palette.h"
#include "game/scenes/theme/Placement.h"

namespace Telvaro {

/// The sprite of that name, or null for an empty name. An unknown name is logged as an error.
const Sprite* Art(std::string_view name);

struct CanvasArgs {
    std::string name = "Canvas";
    int order = 0;
};
/// Covers the whole screen: backdrops and dims go here, and what must be read or touched goes in an `AddSafeArea`.
RectNode& AddCanvas(Node& parent, const CanvasArgs& args = {});
/// The part of a parent as large as the screen that no notch covers.
RectNode& AddSafeArea(Node& parent);

struct RectArgs {
    std::string name = "Group";
    Placement at = Fill();
    Vec2 size{100, 100};
    bool shown = true;
};
/// An empty rectangle.
RectNode& AddRect(Node& parent, const RectArgs& args = {});
/// An empty rectangle that fades with all that it holds.
CanvasGroup& AddGroup(Node& parent, const RectArgs& args = {});

/// A `UiPanel` of the given class. Its group is a child, so the panel's own hooks run even while it is hidden.
template <class Panel>
Panel& AddPanel(Node& parent, const RectArgs& args) {
    Node& node = AddRect(parent, {.name = args.name, .at = args.at, .size = args.size});
    Panel& panel = node.Add<Panel>();
    panel.m_CanvasGroup = &AddGroup(node, {.name = "Content", .shown = args.shown});
    return panel;
}
template <class Panel>
RectNode& ContentOf(const Panel& panel) {
    return panel.m_CanvasGroup->GetRect();
}

struct LineArgs {
    std::string name = "Line";
    Placement at;
    /// With no length along the line, it is as long as its children and grows away from its anchor.
    Vec2 size;
    float spacing = 20;
    Engine::Insets padding;
};
/// These line their children up, and centre them.
RectNode& AddRow(Node& parent, const LineArgs& args = {});
RectNode& AddColumn(Node& parent, const LineArgs& args = {});

struct ImageArgs {
    std::string name = "Image";
    std::string_view sprite;
    Color color = Colors::White;
    Placement at;
    /// By default the sprite's own.
    std::optional<Vec2> size;
    /// By default a sprite with borders is sliced, and any other keeps its proportions.
    std::optional<Image::Fit> fit;
    bool shown = true;
};
Image& AddImage(Node& parent, const ImageArgs& args);

struct LabelArgs {
    std::string name = "Label";
    std::string text;
    Theme::TextStyle style = Theme::Body;
    Placement at;
    /// By default one line, as wide as its text. Text that is too wide for a given size shrinks, unless it wraps.
    std::optional<Vec2> size;
    Engine::TextAlign align = Engine::TextAlign::Centre;
    bool wraps = false;
};
Label& AddLabel(Node& parent, const LabelArgs& args);

struct SpriteArgs {
    std::string name = "Sprite";
    std::string_view sprite;
    Color color = Colors::White;
    /// In world units, like `size`, to which the sprite is stretched or sliced.
    Vec2 at;
    std::optional<Vec2> size;
    float scale = 1;
    int order = 0;
};
/// A picture in the world.
SpriteRenderer& AddSprite(Node& parent, const SpriteArgs& args);

struct WorldLabelArgs {
    std::string name = "Label";
    std::string text;
    Theme::TextStyle style = Theme::Body;
    /// In world units.
    Vec2 at;
    Engine::TextAlign align = Engine::TextAlign::Centre;
    int order = 0;
};
Label& AddWorldLabel(Node& parent, const WorldLabelArgs& args);

}  // namespace Telvaro
