/*
 * Sets up the upgrade tutorial on a page of its own: pictures of the Upgrades and Play buttons, a
 * working upgrade card, a bottom bar and, over them, an overlay with four steps. The overlay dims
 * the page except for one hole per step, and each hole is also the button that takes its step. The
 * start button shows the overlay's panel and calls ProceedToNext, after which taps on the holes
 * lead on through Step1 to Step4. Without an upgrade ladder in the catalogue the page stays empty.
 */
#include "game/data/Catalogue.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/UpgradeCardUi.h"
#include "game/menu/UpgradeTutorialUI.h"
#include "game/scenes/menu/BottomBar.h"
#include "game/scenes/menu/StatUpgradeScreen.h"
#include "game/scenes/workbench/GalleryPages.h"
#include "game/shell/widgets/CutOutImage.h"
#include "game/shell/widgets/HoverUI.h"

namespace Telvaro {

namespace {

// This size and the three heights below place both the things on the page and the holes over them,
// so a change here keeps the two aligned.
constexpr Vec2 ButtonSize{520, 170};
constexpr float UpgradesY = 330;
constexpr float CardY = 60;
constexpr float PlayY = -250;
/// How far across the bar the battle tab lies while the tab on its left is the wide one.
constexpr float BattleTabShare = 0.53f;

/// A hole in the tutorial's dim, through which a tap takes the step.
Button& AddTarget(Node& parent, std::string name, Placement at, Vec2 size) {
    // The hole is 15 larger than its target on each side: a button of 520 by 170 gets a hole of
    // 550 by 200.
    Image& hole = AddImage(parent, {.name = std::move(name), .sprite = "ui/rounded", .at = at, .size = size + 30.f});
    hole.m_IsMask = true;
    return hole.GetNode().Add<Button>();
}

/// A bubble that bobs above its step's target.
Label& AddMessage(Node& parent, const Button& target, const std::string& text, CanvasGroup*& box) {
    const RectNode& hole = target.GetRect();
    // The box copies the hole's anchor, size and position, so the bubble can be placed relative to
    // the target. It is written through a reference to the pointer, which fills the tutorial's own
    // field.
    box = &AddGroup(parent, {.name = "Message", .at = Anchored(hole.AnchorMin), .size = hole.SizeDelta});
    box->GetRect().LocalPosition = hole.LocalPosition;
    Label& message = AddBubble(box->GetNode(), {.text = text, .at = Top(-230), .size = {720, 180}});
    // The hover goes on the bubble, the label's parent, so that the background and the text bob
    // together while the box stays aligned with the hole.
    message.GetNode().Parent()->Add<HoverUI>().m_EaseSetting = Ease::InOutSine;
    return message;
}

UpgradeTutorialUI& AddOverlay(Node& canvas) {
    auto& tutorial = AddRect(canvas, {.name = "TutorialOverlay"}).Add<UpgradeTutorialUI>();
    tutorial.m_Panel = &AddGroup(tutorial.GetNode(), {.name = "Panel"});
    RectNode& panel = tutorial.m_Panel->GetRect();
    // Keeps taps outside the holes from reaching the page beneath.
    panel.BlocksInput = true;

    RectNode& holes = AddSafeArea(panel);
    tutorial.m_PowerupClickButton = &AddTarget(holes, "Step1", Centre(0, UpgradesY), ButtonSize);
    tutorial.m_UpgradeCardButton = &AddTarget(holes, "Step2", Centre(0, CardY), {860, 200});
    // AddTarget adds 30 to each dimension, so this hole is exactly as high as the bar and 200
    // wide.
    tutorial.m_BattleClickButton =
        &AddTarget(holes, "Step3", Anchored({BattleTabShare, 0}), {170, BottomBarHeight - 30});
    tutorial.m_StartGameButton = &AddTarget(holes, "Step4", Centre(0, PlayY), ButtonSize);

    // The panel takes holes, dim and boxes in this order: the masks before the image they cut, and
    // the bubbles after it, so that the dim doesn't cover them. The negative inset spreads the dim
    // 8 past each edge.
    auto& dim = AddRect(panel, {.name = "Dim", .at = Inset(-8)}).Add<CutOutImage>();
    dim.m_Sprite = Art("ui/solid");
    dim.m_Color = Theme::Midnight.WithAlpha(0.8f);

    // A second safe area in the same panel, so that the anchors and positions copied from the
    // holes mean the same place here.
    RectNode& boxes = AddSafeArea(panel);
    tutorial.m_Msg1 = &AddMessage(boxes, *tutorial.m_PowerupClickButton, "Gems make you stronger. Open your upgrades!",
                                  tutorial.m_MsgBox1);
    tutorial.m_Msg2 =
        &AddMessage(boxes, *tutorial.m_UpgradeCardButton, "Tap the card to buy its next star.", tutorial.m_MsgBox2);
    tutorial.m_Msg3 =
        &AddMessage(boxes, *tutorial.m_BattleClickButton, "Well spent! Now back to the battle.", tutorial.m_MsgBox3);
    tutorial.m_Msg4 =
        &AddMessage(boxes, *tutorial.m_StartGameButton, "The night is waiting. Good luck!", tutorial.m_MsgBox4);
    return tutorial;
}

}  // namespace

void BuildTutorialPage(const GalleryPage& page) {
    if (GetCatalogue().Ladders.size() == 0) return;
    PermaUpgradeSO& ladder = GetCatalogue().Ladders[0];
    AddButtonPicture(page.Area, {.text = "Upgrades",
                                 .icon = "icons/upgrade",
                                 .look = Theme::Premium,
                                 .at = Centre(0, UpgradesY),
                                 .size = ButtonSize});
    UpgradeCardUi& card = AddUpgradeCard(page.Area, ladder, Centre(0, CardY));
    card.Setup();
    // Keeps the card's button in step with the balance when the currency changes for a reason
    // other than the card itself.
    ladder.Currency->CurrencyInAccountUpdated.Subscribe(&card, [&card](int, int) { card.SyncButtonState(); });
    AddButtonPicture(
        page.Area,
        {.text = "Play", .icon = "icons/sword", .look = Theme::Spend, .at = Centre(0, PlayY), .size = ButtonSize});
    Button& start = AddButton(page.Area, {.name = "StartTutorial",
                                          .text = "Start tutorial",
                                          .at = Bottom(BottomBarHeight + 90),
                                          .size = {520, 140},
                                          .sound = "click"});
    BottomBarUI& bar = AddBottomBar(page.Canvas);

    // Joins the same canvas after the bar, so that the dim lies over the bar as well.
    UpgradeTutorialUI& tutorial = AddOverlay(page.Canvas);
    tutorial.m_UpgradeCard = &card;
    tutorial.m_BottomBar = &bar;
    start.OnClick.Subscribe(&tutorial, [&tutorial, &start] {
        // Nothing on this page shows the start button again, so the tutorial runs once each time
        // the page is built.
        start.GetNode().SetActive(false);
        tutorial.m_Panel->GetNode().SetActive(true);
        tutorial.ProceedToNext();
    });
    // The Upgrades button is only a picture here, so this handler selects the upgrade tab itself
    // and then moves on. The other three holes just call their step.
    tutorial.m_PowerupClickButton->OnClick.Subscribe(&tutorial, [&tutorial, &bar] {
        tutorial.Step1();
        bar.BarClick(BottomBarUI::PERMA_UPGRADE_ID);
        tutorial.ProceedToNext();
    });
    tutorial.m_UpgradeCardButton->OnClick.Subscribe(&tutorial, &UpgradeTutorialUI::Step2);
    tutorial.m_BattleClickButton->OnClick.Subscribe(&tutorial, &UpgradeTutorialUI::Step3);
    tutorial.m_StartGameButton->OnClick.Subscribe(&tutorial, &UpgradeTutorialUI::Step4);
}

}  // namespace Telvaro
