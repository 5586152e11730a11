/*
 * Builds the tooltip for a piece of gear as a tree of nodes and hands its parts to the GearTooltip
 * component on the root. BuildGearPanel lays out the plate, head, icon well and details area, and
 * calls AddStat for each stat row. The component keeps plain pointers into this tree, so a part
 * that is removed or replaced must also be changed in the field that points at it.
 */
#include "game/scenes/camp/GearPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "game/data/Catalogue.h"
#include "game/level/camp/GearTooltip.h"
#include "game/level/camp/StatInfoUi.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

namespace {

constexpr int CanvasOrder = 30;
constexpr Vec2 PanelSize{860, 300};
/// The room beside the icon and under the head.
constexpr Engine::Insets DetailsMargin{236, 112, 36, 36};

// The labels fit side by side: a margin of 30, 260 for the name, 8 left over, 260 for the value
// and 30 again make up the row's 588.
StatInfoUi& AddStat(Node& rows, const std::string& name, const std::string& prefix) {
    constexpr Vec2 HalfSize{260, 64};
    Node& node = AddRect(rows, {.name = name, .at = Centre(), .size = {588, 70}});
    AddImage(node, {.sprite = "ui/rounded", .color = Theme::PlumShade, .at = Fill()});
    auto& row = node.Add<StatInfoUi>();
    row.PreFix = prefix;
    row.StatNameText = &AddLabel(
        node, {.style = Theme::Note.Sized(42), .at = Left(30), .size = HalfSize, .align = Engine::TextAlign::Left});
    row.StatValueText = &AddLabel(node, {.style = Theme::Heading.Tinted(Theme::GoldLight),
                                         .at = Right(30),
                                         .size = HalfSize,
                                         .align = Engine::TextAlign::Right});
    return row;
}

}  // namespace

GearTooltip& BuildGearPanel(Node& parent) {
    Node& safeArea = AddSafeArea(AddCanvas(parent, {.name = "GearCanvas", .order = CanvasOrder}));
    Node& node = AddRect(safeArea, {.name = "GearTooltip", .at = Top(122), .size = PanelSize});
    auto& tooltip = node.Add<GearTooltip>();
    tooltip.m_GearDb = &GetCatalogue().GearDatabase;
    // The visible parts hang from this group on a child node, so its alpha fades them together
    // while the node that carries the component is left alone.
    tooltip.m_GearCanvasGroup = &AddGroup(node, {.name = "Content"});
    Node& content = tooltip.m_GearCanvasGroup->GetNode();

    AddImage(content, {.name = "Plate", .sprite = "ui/plate", .at = Fill()});
    tooltip.m_Head = &AddImage(content, {.name = "Head", .sprite = "ui/card", .at = AlongTop(), .size = Vec2(0, 108)});
    tooltip.m_GearTitle =
        &AddLabel(tooltip.m_Head->GetNode(),
                  {.style = Theme::Heading, .at = Fill({244, 0, 36, 14}), .align = Engine::TextAlign::Left});

    Node& well =
        AddImage(content, {.sprite = "ui/card_parchment", .at = TopLeft(24, 32), .size = Vec2(196, 212)}).GetNode();
    tooltip.m_GearSprite =
        &AddImage(well, {.name = "Icon", .at = Centre(0, 12), .size = Vec2(156), .fit = Image::Fit::Contain});
    tooltip.m_TierBackground = &AddImage(well, {.name = "Tier", .sprite = "camp/tier_plate", .at = Bottom(-18)});
    tooltip.m_TierText =
        &AddLabel(tooltip.m_TierBackground->GetNode(), {.style = Theme::Caption.Sized(32), .at = Centre(0, 2)});

    // The margins leave 860 - 236 - 36 = 588 across, the width of an AddStat row, and 300 - 112 -
    // 36 = 152 down. Two rows of 70 with a gap of 8 take 148, so a third row needs a taller panel.
    Node& rows = AddColumn(content, {.name = "Stats", .at = Fill(DetailsMargin), .size = PanelSize, .spacing = 8});
    tooltip.m_Stats = {&AddStat(rows, "Bonus", "+"), &AddStat(rows, "Range", "")};

    // The message has the same margins as the stat rows, so just one of the two can be readable at
    // a time.
    Node& message = AddRect(content, {.name = "Message", .at = Fill(DetailsMargin)});
    tooltip.m_StatMessage = &AddLabel(
        message, {.style = Theme::Body.Sized(40), .at = Inset(8), .align = Engine::TextAlign::Left, .wraps = true});
    return tooltip;
}

}  // namespace Telvaro
