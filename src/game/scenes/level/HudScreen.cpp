/*
 * Builds the display shown during play: three counters along the top and two hero buttons at the
 * bottom right. AddFigure and AddHeroButton create the widgets and pass on the pointers through
 * which HudUi and SpecialCharacterButton drive them. Counters and hero buttons alike start with an
 * alpha of zero, so nothing can be seen until their groups are faded in.
 */
#include "game/scenes/level/HudScreen.h"

#include "engine/ui/Button.h"
#include "game/data/Catalogue.h"
#include "game/level/screens/HudUi.h"
#include "game/level/screens/SpecialCharacterButton.h"
#include "game/scenes/Theme.h"

namespace Telvaro {

namespace {

/// Points one of the HUD's sets of references at a new counter, which starts hidden.
void AddFigure(Node& parent, const CounterArgs& args, Label*& text, RectNode*& textRect, RectNode*& layout,
               CanvasGroup*& group) {
    // The pointers come in by reference, so the assignments below write straight into the HUD's
    // own fields. Layout and group belong to the same node: one is for moving the counter, the
    // other for fading it.
    const Counter counter = AddCounter(parent, args);
    text = &counter.Value;
    textRect = &counter.Value.GetRect();
    layout = &counter.Group.GetRect();
    group = &counter.Group;
    group->m_Alpha = 0;
}

// The face is a view and does not own its text, so pass a literal or a string that outlives the
// call.
struct HeroArgs {
    std::string name;
    SpecialCharacterType type;
    std::string_view face;
    Placement at;
};

// The button component, its canvas group and its pressable part sit on one node, and the pictures
// are its children. The returned group is what the HUD keeps for each hero.
CanvasGroup* AddHeroButton(Node& parent, const HeroArgs& args) {
    CanvasGroup& group = AddGroup(parent, {.name = args.name, .at = args.at, .size = Vec2(180)});
    group.m_Alpha = 0;
    Node& node = group.GetNode();
    auto& hero = node.Add<SpecialCharacterButton>();
    hero.m_SpecialCharacterType = args.type;
    hero.m_Alpha = &group;
    hero.m_Button = &MakePressable(node);
    // A white tint leaves colours as they are, so disabling the button does not grey it. The
    // separate Dim picture is there for darkening it.
    hero.m_Button->m_DisabledTint = Colors::White;

    // Added before the frame, so the rays lie behind it. At 330 against the button's 180 they
    // reach 75 beyond it on each side.
    hero.m_RayImage = AddRays(node, {.size = 330}).Get<Image>();
    AddImage(node, {.name = "Frame", .sprite = "screens/hero_button/frame"});
    hero.m_MainImage = &AddImage(node, {.name = "Face", .sprite = args.face, .at = Centre(0, 6), .size = Vec2(128)});
    hero.m_DimImage = &AddImage(node, {.name = "Dim", .sprite = "screens/hero_button/dim"});
    hero.m_QuestionText = &AddLabel(node, {.name = "Question", .text = "?", .style = Theme::Title});
    hero.m_Text =
        &AddLabel(node, {.name = "Name", .style = Theme::Caption.Sized(36), .at = Bottom(-16), .size = Vec2(220, 48)});
    hero.m_HandImage =
        &AddImage(node, {.name = "Hand", .sprite = "icons/hand", .at = Centre(62, -6), .size = Vec2(130)});
    // Both hand fields refer to the same object: the image for its look and the rect for its
    // movement.
    hero.m_HandTransform = &hero.m_HandImage->GetRect();
    return &group;
}

}  // namespace

HudUi& BuildHudScreen(RectNode& canvas) {
    auto& hud = AddPanel<HudUi>(AddSafeArea(canvas), {.name = "Hud"});
    hud.m_CoinCurrency = &GetCatalogue().Coins;

    RectNode& content = ContentOf(hud);
    AddFigure(content, {.name = "Health", .icon = "icons/heart", .at = TopLeft(44, 28), .width = 230}, hud.m_HealthText,
              hud.m_HeathTextRect, hud.m_HealthTextParent, hud.m_HealthAlpha);
    AddFigure(content, {.name = "Enemies", .icon = "icons/skull", .at = Top(28), .width = 230}, hud.m_CountText,
              hud.m_CountTextRect, hud.m_CountTextParent, hud.m_CountAlpha);
    // The position and width match those in AddBalance, so change both together or the coins will
    // jump between screens.
    AddFigure(content, {.name = "Coins", .at = TopRight(32, 28), .width = 260}, hud.m_CoinText, hud.m_CoinTextRect,
              hud.m_CoinTextParent, hud.m_CoinAlpha);

    // The buttons are 180 wide and their right margins differ by 250 - 36 = 214, which leaves a
    // gap of 34 between them.
    hud.m_SpecialCharacterButtons = {
        AddHeroButton(content, {.name = "Grimholt",
                                .type = SpecialCharacterType::Grimholt,
                                .face = "units/grimholt/head",
                                .at = BottomRight(250, 36)}),
        AddHeroButton(content, {.name = "Vorstag",
                                .type = SpecialCharacterType::Vorstag,
                                .face = "units/vorstag/head",
                                .at = BottomRight(36, 36)}),
    };
    return hud;
}

}  // namespace Telvaro
