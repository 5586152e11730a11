/*
 * Drives single widgets and checks where they come to rest, how often they report and what they
 * save. Many tests cut across an animation or a lock: they ask for the opposite, tap again or stop
 * half-way, then let time pass and look at the final state. Input comes in two ways: Tap, Press
 * and Release act at a point of the screen, while OnClick.Raise calls the subscribers directly.
 * Tests that need the shop place it under a SystemRoot, which holds the pointer to it.
 */
#include <gmock/gmock.h>

#include "../GameTest.h"
#include "game/scenes/Theme.h"
#include "game/scenes/shell/ShellScenes.h"
#include "game/shell/ShopCardItem.h"
#include "game/shell/ShopUi.h"
#include "game/shell/SystemRoot.h"
#include "game/shell/widgets/AutoDestroy.h"
#include "game/shell/widgets/AutoHide.h"
#include "game/shell/widgets/BlinkUI.h"
#include "game/shell/widgets/BreathingObject.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "game/shell/widgets/ButtonShineEffect.h"
#include "game/shell/widgets/ConfirmWindow.h"
#include "game/shell/widgets/CountdownTimer.h"
#include "game/shell/widgets/EconomyButton.h"
#include "game/shell/widgets/HoverUI.h"
#include "game/shell/widgets/InWorldText.h"
#include "game/shell/widgets/MoveAlongACircularPath.h"
#include "game/shell/widgets/TimerTextUI.h"
#include "game/shell/widgets/ToggleButtonUI.h"

namespace Telvaro {

namespace {

/// Widgets are built in the middle of a canvas.
class WidgetsTest : public GameTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    ShopUi& PlaceShop() {
        return Build([](Node& root) -> ShopUi& {
            Node& system = root.AddChild("SystemRoot");
            return *(system.Add<SystemRoot>().m_ShopUi = &BuildShop(system));
        });
    }

    // Created while the fixture is constructed, so it exists before SetUp and the test body run.
    RectNode& _canvas = AddCanvas(Root());
};

TEST_F(WidgetsTest, APanelEndsAsItWasLastAsked) {
    auto& panel = AddPanel<UiPanel>(_canvas, {.shown = false});
    std::string events;
    panel.OnShowComplete.Subscribe(&Listener, [&] { events += 's'; });
    // The event has to come while the panel still counts as shown; a '?' would mean that it came
    // too late.
    panel.OnHideComplete.Subscribe(&Listener, [&] { events += panel.IsShown() ? 'h' : '?'; });

    for (const bool animate : {true, false}) {
        // On the first pass the panel is already hidden, yet Hide(true) fades it from a visible
        // state, and alpha is 0.25 after 0.25 s. Show then has to win over that unfinished fade,
        // with or without an animation of its own.
        panel.Hide(true);
        Step(0.25f);
        EXPECT_FLOAT_EQ(panel.m_CanvasGroup->m_Alpha, 0.25f);
        panel.Show(animate);
        Run(1);
        EXPECT_TRUE(panel.IsShown() && panel.m_CanvasGroup->m_Alpha == 1);

        panel.Show(true);
        Step(0.25f);
        panel.Hide(animate);
        Run(1);
        EXPECT_FALSE(panel.IsShown() || panel.m_CanvasGroup->m_Alpha > 0);
    }
    // One 's' and one 'h' for each pass: the requests that were cut off report nothing.
    EXPECT_EQ(events, "shsh");
}

TEST_F(WidgetsTest, TapsOnAClosingShopDoNotBringItBack) {
    ShopUi& shop = PlaceShop();
    shop.Show(false);
    for (int tap = 0; tap < 3; ++tap) {
        shop.m_DimedButton->OnClick.Raise();
        Run(0.2f);
    }
    EXPECT_FALSE(shop.IsShown());
}

TEST_F(WidgetsTest, AConfirmationOffersCancelOnlyWithAnActionAndTheFirstWindowStays) {
    // The scene services are not built yet, so there is no window to show and the caller gets
    // null.
    EXPECT_EQ(ConfirmWindow::ShowWindow("Nobody to ask", {}, {}, "Yes", "No"), nullptr);
    Engine::GetWorld().Build([this] { BuildSceneServices(Root()); });
    // A Ref turns empty once its object is destroyed, which shows that the spare window has
    // removed itself.
    const Ref<ConfirmWindow> second = &Place<ConfirmWindow>();
    Step();
    EXPECT_FALSE(second);

    // The confirm action is empty in both passes; the okay button has to close the window all the
    // same.
    for (const Action& onCancel : {Action(), Action([] {})}) {
        const ConfirmWindow& window = *ConfirmWindow::ShowWindow("Sure?", {}, onCancel, "Yes", "No");
        EXPECT_EQ(window.m_CancelButton->GetNode().IsActive(), onCancel != nullptr);
        window.m_OkayButton->OnClick.Raise();
        Run(0.6f);
        EXPECT_FALSE(window.IsShown());
    }
}

TEST_F(WidgetsTest, APressedButtonShrinksAndComesBackAfterAQuickSecondTap) {
    const Node& button = Build([this](Node&) -> auto& { return AddButton(_canvas, {.text = "Go"}); }).GetNode();
    Step();
    Press(Middle);
    Run(0.3f);
    EXPECT_LT(button.LocalScale.x, 1);
    // The tap follows at once, before the button has grown back. It must not take the smaller size
    // for the size at rest, or the scale would end below 1.
    Release(Middle);
    Tap(Middle);
    Run(0.3f);
    EXPECT_EQ(button.LocalScale, Vec3(1));
}

TEST_F(WidgetsTest, AnAdButtonLocksForAFullPeriodAndWhileHalted) {
    ButtonPlus& button = Build([this](Node&) -> auto& { return AddAdButton(_canvas, {.text = "Go"}); });
    const auto isOpen = [&button] { return button.m_LocalButton->m_Interactable; };
    int clicks = 0;
    button.OnClick.Subscribe(&Listener, [&] { ++clicks; });

    // The two seconds put the tap out of step with a refresh that counts from the start. The lock
    // must count from the tap: still closed after 2.8 s, open by 3.1 s.
    Run(2);
    Tap(Middle);
    Run(2.8f);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.m_LoadingVisual[0]->IsActive() && !button.m_AdVisuals[0]->IsActive());
    Run(0.3f);
    EXPECT_TRUE(isOpen() && button.m_AdVisuals[0]->IsActive() && !button.m_LoadingVisual[0]->IsActive());

    button.DisableUntilNextRefresh();
    // Waiting alone does not open the button. It is still closed right after ButtonShown and opens
    // within the 3.1 s that follow.
    Run(10);
    button.ButtonShown(AdIds::none);
    EXPECT_FALSE(isOpen());
    Run(3.1f);
    EXPECT_TRUE(isOpen());

    button.DisableUntilNextRefresh();
    // Without an ad category there is nothing to wait for, so the change lifts the lock at once.
    button.ChangeCategory(AdCategory::None);
    EXPECT_TRUE(isOpen() && !button.m_AdVisuals[0]->IsActive());
}

TEST_F(WidgetsTest, APriceButtonPaysOnceOrOpensTheShop) {
    const ShopUi& shop = PlaceShop();
    EconomyButton& button = Build([this](Node & root) -> auto& {
        BuildSceneServices(root);
        return AddPriceButton(_canvas, {.sound = "click"});
    });
    Step();
    Currency& gems = GetCatalogue().Gems;
    // Keeps the gem price below from being zero, as it is set to the whole balance.
    gems.AddToAccount(1);
    std::string actions;

    button.InitButton(EconomyButtonType::Free, 5, [&] { actions += 'f'; });
    EXPECT_EQ(button.GetCostText().m_Text, "GET");
    button.GetButton().OnClick.Raise();
    button.InitButton(EconomyButtonType::Gem, gems.CurrencyInAccount(), [&] { actions += 'g'; });
    button.GetButton().OnClick.Raise();
    EXPECT_TRUE(gems.IsEmpty() && !shop.IsShown());

    // The account is empty now, so the same press opens the shop and does not add a second 'g'.
    button.GetButton().OnClick.Raise();
    EXPECT_TRUE(shop.IsShown());
    EXPECT_EQ(actions, "fg");
    // Setting the button up again replaces its action, not the click sound that the button has of its own.
    EXPECT_THAT(Traced("sound"), testing::ElementsAre("click", "click", "click"));
}

TEST_F(WidgetsTest, ASwitchReportsTapsOnly) {
    ToggleButtonUI& toggle = Build([this](Node&) -> auto& { return AddSwitch(_canvas, {}); });
    std::vector<bool> heard;
    toggle.OnToggle.Subscribe(&Listener, [&](bool on) { heard.push_back(on); });
    // Setting the state from code moves the handle but reports nothing. Off lies at
    // +m_HandleOffset and on at -m_HandleOffset, so the later tap gives the single report, true.
    toggle.UpdateToggle(false);
    Run(0.3f);
    EXPECT_EQ(toggle.m_HandleImage->GetNode().LocalPosition.x, toggle.m_HandleOffset);
    Tap(Middle);
    Run(0.3f);
    EXPECT_EQ(toggle.m_HandleImage->GetNode().LocalPosition.x, -toggle.m_HandleOffset);
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(WidgetsTest, ACountdownEndsOnceAFrameAfterZeroAndCanStartAgain) {
    auto& timer = Place<CountdownTimer>();
    timer.countdownText = &Place<Label>();
    int ends = 0;
    // The callback starts the timer anew from inside its own ending, so the timer must not clear
    // the new time and callback afterwards.
    timer.Init(0.01f, [&] { timer.Init(61, [&] { ++ends; }); });
    // The 0.01 s are over within this step, but it only shows zero; the callback waits for the
    // next one.
    Step(0.02f);
    EXPECT_EQ(timer.countdownText->m_Text, "00:00:00");
    Step(0.02f);
    EXPECT_EQ(timer.countdownText->m_Text, "00:01:01");
    // Goes on well past the 61 s, so a callback repeated on later frames would be counted.
    Run(70, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, ATimerTextShowsMinutesOrAGroupedWholeNumber) {
    auto& timer = Place<TimerTextUI>();
    timer.m_TimerText = &Place<Label>();
    // 75.4 s show as 1 min 15 s or a plain 75, and 1234.5 rounds up to 1,235.
    const struct {
        bool ShowMin;
        float Seconds;
        const char* Text;
    } cases[] = {{true, 75.4f, "01:15"}, {false, 75.4f, "75"}, {false, 1234.5f, "1,235"}};
    for (const auto& [showMin, seconds, text] : cases) {
        timer.m_ShowMin = showMin;
        timer.SyncTimer(seconds);
        EXPECT_EQ(timer.m_TimerText->m_Text, text);
    }
}

TEST_F(WidgetsTest, AShopCardRestsByItsStoredClaimTime) {
    ShopUi& shop = PlaceShop();
    ShopCardItem& card = *shop.m_GemCards[0];
    card.m_CooldownInMinutes = 2;
    const std::string key = "shop_item_" + std::string(NameOf(card.m_ItemId));
    // With a rest of 2 minutes and the clock at 12:00:00, a claim at 11:58:00 has just run out,
    // one at 11:58:30 has 30 s left, and one in the future at 13:00:00 has 62 minutes. A claim
    // that has run out or cannot be read loses its key.
    const std::pair<const char*, std::string> cases[] = {{"2026-01-15 11:58:00", ""},
                                                         {"noon", ""},
                                                         {"2026-01-15 13:00:00", "01:02:00"},
                                                         {"2026-01-15 11:58:30", "00:00:30"}};
    for (const auto& [claimed, countdown] : cases) {
        Progress().SetString(key, claimed);
        shop.Show(false);
        EXPECT_EQ(card.m_Timer->GetNode().IsActive() ? card.m_Timer->countdownText->m_Text : "", countdown);
        EXPECT_EQ(Progress().HasKey(key), !countdown.empty());
    }

    // Outlasts the 30 s of the last case while the shop stays open, so the card has to free itself
    // without another Show.
    Run(34, 10);
    EXPECT_FALSE(Progress().HasKey(key));
    EXPECT_TRUE(card.m_CardButton->m_LocalButton->m_Interactable);
}

TEST_F(WidgetsTest, AShopCardPaysOnceForItsAd) {
    ShopUi& shop = PlaceShop();
    ShopCardItem& card = *shop.m_CoinCards[0];
    card.m_CardButton->m_AdCategory = AdCategory::RewardAd;
    const int before = card.m_Currency->CurrencyInAccount();
    shop.Show(false);

    // Nineteen clicks over 1.9 s all fall within the first ad. The repeated ones must not pay, so
    // the reward is added once, after the ad has ended.
    for (int frame = 0; frame < 19; ++frame) {
        card.m_CardButton->OnClick.Raise();
        Step(0.1f);
    }
    EXPECT_EQ(card.m_Currency->CurrencyInAccount(), before);
    Run(5);
    EXPECT_EQ(card.m_Currency->CurrencyInAccount(), before + card.m_RewardAmount);
    EXPECT_FALSE(card.m_CardButton->m_LocalButton->m_Interactable);
}

TEST_F(WidgetsTest, LoopingWidgetsRunOneAnimationAndStopAtRest) {
    Image& image = AddImage(_canvas, {.sprite = "ui/solid", .color = Colors::Red, .at = Centre(5, 7)});
    Node& node = image.GetNode();
    auto& hover = node.Add<HoverUI>();
    auto& blink = node.Add<BlinkUI>();
    blink.m_Image = &image;
    blink.m_AlphaClip = {0.2f, 0.8f};
    auto& breath = Place<BreathingObject>();
    Step(0.5f);
    // On a widget that is already moving, this must not add a second animation or take the raised
    // position for the rest: 27 is 20 above the 7 it was placed at.
    hover.Play();
    breath.PlayAnimation();
    Step(0.5f);
    EXPECT_FLOAT_EQ(node.LocalPosition.y, 27);

    // Stopping puts each one back at rest: the position it was placed at, the upper end of the
    // alpha range and full scale.
    hover.Stop();
    blink.Stop();
    breath.StopAnimation();
    Step(0.3f);
    EXPECT_EQ(node.LocalPosition, Vec3(5, 7, 0));
    EXPECT_EQ(image.m_Color, Colors::Red.WithAlpha(0.8f));
    EXPECT_EQ(breath.GetNode().LocalScale, Vec3(1));

    // Changing the speed of a stopped animation sets it going again.
    breath.ChangeSpeed(2);
    Step(0.75f);
    EXPECT_FLOAT_EQ(breath.GetNode().LocalScale.x, 1.1f);
}

TEST_F(WidgetsTest, AShineStartsEachPassFromItsBoundary) {
    ButtonShineEffect& shine = AddShine(AddRect(_canvas), {.autoStart = false});
    const float& x = shine.m_ShineImage->GetNode().LocalPosition.x;
    shine.StartEffect(2);
    // Ends 0.01 s into the pass after the first, which must begin again at m_Boundary.x. Much
    // later the shine rests at m_Boundary.y.
    Step(shine.m_FirstPassDuration + shine.m_StayDuration + 0.01f);
    EXPECT_NEAR(x, shine.m_Boundary.x, 1);
    Step(100);
    EXPECT_FLOAT_EQ(x, shine.m_Boundary.y);
}

TEST_F(WidgetsTest, AWorldTextThatBlinksAgainStillEndsInItsOwnColour) {
    Label& label = Place<Label>();
    label.m_Color = Colors::Green;
    auto& text = label.GetNode().Add<InWorldText>();
    text.m_BlinkColor = Colors::Red;
    // The second update arrives while the label is still red. The widget must keep green as the
    // colour to return to, not the red it finds.
    for (const char* value : {"1", "2"}) {
        text.UpdateText(value, true);
        Step(0.3f);
        EXPECT_EQ(label.m_Color, Colors::Red);
    }
    Step(0.61f);
    EXPECT_EQ(label.m_Color, Colors::Green);
}

TEST_F(WidgetsTest, TimedRemovalComesOnceTheDelayIsExceeded) {
    const Ref<Node> doomed = &Place<AutoDestroy>().GetNode();
    Node& hidden = Place<AutoHide>().GetNode();
    // One second reaches the delay without exceeding it, so the nodes last until the next step. On
    // the second pass the hidden node counts from zero again after SetActive.
    for (const bool firstShowing : {true, false}) {
        hidden.SetActive(true);
        Run(1, 2);
        EXPECT_TRUE(hidden.IsActive());
        EXPECT_EQ(doomed != nullptr, firstShowing);
        Step();
        EXPECT_FALSE(hidden.IsActive() || doomed);
    }
}

TEST_F(WidgetsTest, ACircularMoveEndsNearItsEndAndIgnoresAnotherMeanwhile) {
    auto& mover = Place<MoveAlongACircularPath>();
    int completions = 0;
    mover.OnMoveComplete.Subscribe(&Listener, [&] { ++completions; });
    // The start (2,0,0) lies (1,0,0) away from the centre (1,0,0). A turn of 90 degrees about z
    // makes that (0,1,0), so the move ends near (1,1,0).
    mover.Move({2, 0, 0}, {1, 0, 0}, {0, 0, 90}, 1);
    mover.Move({9, 9, 9}, {}, {}, 0);
    // Completion comes before the full second is over, between 0.8 s and 0.9 s, hence the
    // tolerance of 0.25 around the end point.
    Run(0.8f);
    EXPECT_TRUE(mover.IsMoving());
    Run(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(glm::distance(mover.GetNode().Position(), Vec3(1, 1, 0)), 0.25f);
}

}  // namespace

}  // namespace Telvaro
