/*
 * Checks what the level's screens show and which buttons they accept, from the chest and the fight
 * to the roulette after a defeat. Coins link many of the tests: a known balance is set first,
 * buttons are pressed, and the balance is compared with the text on screen. The roulette tests
 * share OpenRoulette, which loses the level, and HoldPointerAt, which fixes the one moving part
 * that decides the reward.
 */
#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "game/data/Catalogue.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/HudUi.h"
#include "game/level/screens/PreBattleUi.h"
#include "game/level/screens/RoulletUI.h"
#include "game/level/screens/SpecialCharacterButton.h"
#include "game/level/screens/ToasterUi.h"
#include "game/shell/AdManager.h"
#include "scenarios/LevelFixture.h"

namespace Telvaro {
namespace {

class LevelScreens : public LevelFixture {
protected:
    static Currency& Coins() { return GetCatalogue().Coins; }
    // Empties the account and then pays in, through the account's own methods, so its listeners
    // see both changes. The gain comes last, which is the one the HUD's flash shows.
    static void SetCoins(int amount) {
        Coins().DeductFromAccount(Coins().CurrencyInAccount());
        Coins().AddToAccount(amount);
    }

    /// Loses with an empty purse, and waits until every button is up.
    void OpenRoulette() {
        StartLevel();
        // Fixed multipliers keep the expected rewards independent of the authored ones.
        Find<RoulletUI>().m_MultiplierValues = {1.5f, 2, 3, 2, 1.5f, 1.5f};
        // With nothing in the purse, the later balance is exactly what the roulette paid.
        SetCoins(0);
        LoseLevel();
        Game.Wait(2);
    }
    const std::string& Reward() { return Find<GameOverUi>().m_GoldCountText->m_Text; }
    void HoldPointerAt(float angle) {
        RectNode& pointer = *Find<RoulletUI>().m_RoulettePointer;
        // The running tween would move the pointer off the angle again. The step after it lets the
        // reward text follow.
        Tween::StopAll(pointer);
        pointer.LocalAngles.z = angle;
        Game.Step();
    }
};

TEST_F(LevelScreens, ARerollNeedsItsPriceAndBringsAnotherChest) {
    StartLevel();
    const int price = GetCatalogue().Rules.RerollCost;
    // Enough for one reroll but not two: at a price of 10 the purse holds 19, and 9 are left.
    SetCoins(2 * price - 1);
    OpenChest();
    Play("tap Reroll");
    EXPECT_EQ(Coins().CurrencyInAccount(), price - 1);
    EXPECT_FALSE(CanPress("Battle"));

    OpenChest();
    EXPECT_TRUE(CanPress("Battle"));
    // The new chest can be taken into battle, but the 9 coins of the example no longer pay for
    // another.
    EXPECT_FALSE(CanPress("Reroll"));
    EXPECT_EQ(Find<PreBattleUi>().GetNode().Find("Balance")->GetInChildren<Label>()->m_Text, std::to_string(price - 1));
}

TEST_F(LevelScreens, TheHudFollowsTheFightAndShowsCoinsOnlyAfterAChange) {
    StartLevel();
    const HudUi& hud = Find<HudUi>();
    StartNight();
    EXPECT_EQ(hud.m_CountText->m_Text, "1");
    EXPECT_EQ(hud.m_CoinAlpha->m_Alpha, 0);

    // Forgets earlier vibrations, so the one counted below belongs to the hit on the base.
    Recorded().Clear();
    CombatManager::Instance->PlayerHp->TakeDamage(1);
    SetCoins(20);
    Game.Wait(0.3f);
    // Almost no green means that the health text flashes red; almost no blue in the coin text
    // means yellow.
    EXPECT_LT(hud.m_HealthText->m_Color.g, 0.05f);
    EXPECT_LT(hud.m_CoinText->m_Color.b, 0.05f);
    EXPECT_EQ(Traced("vibrate").size(), 1u);

    // The spend cuts the gain's yellow flash short.
    Coins().DeductFromAccount(5);
    Game.Wait(0.7f);
    EXPECT_EQ(hud.m_HealthText->m_Text, std::to_string(GetCatalogue().Rules.BaseHealth - 1));
    EXPECT_EQ(hud.m_CoinText->m_Text, "15");
    EXPECT_EQ(hud.m_CoinText->m_Color, Colors::White);
    // Together with the 0.7 s above, the coins disappear about 3.5 s after their last change.
    EXPECT_NEAR(Await([&] { return hud.m_CoinAlpha->m_Alpha == 0; }), 2.8f, 0.05f);

    Coins().OnNotEnoughCurrency.Raise();
    Game.Wait(0.3f);
    EXPECT_LT(hud.m_CoinText->m_Color.g, 0.05f);

    WinNight();
    Game.Wait(1);
    EXPECT_EQ(hud.m_CountText->m_Text, "0");
    Game.Wait(4);
    EXPECT_EQ(hud.m_HealthAlpha->m_Alpha, 0);
}

TEST_F(LevelScreens, AHeroIsRevealedAtTheNextBattleAndComesOnceANight) {
    StartLevel({{}, {.UnlockSpecial = SpecialCharacterType::Grimholt}, {}, {}});
    const std::vector<SpecialCharacterButton*> buttons =
        Find<HudUi>().GetNode().GetAllInChildren<SpecialCharacterButton>();
    const SpecialCharacterButton& grimholt = *buttons.at(0);
    for (int night = 0; night < 2; ++night) {
        StartNight();
        WinNight();
    }
    Play("until \"DAY 3 / 30\"");
    // The second night unlocks the hero, yet the button keeps the day until the next fight starts
    // and then shows the name. The other hero, which none of these nights unlocks, stays at "Day
    // 99".
    EXPECT_EQ(grimholt.m_Text->m_Text, "Day 3");
    EXPECT_EQ(buttons.at(1)->m_Text->m_Text, "Day 99");

    StartNight();
    EXPECT_EQ(grimholt.m_Text->m_Text, "Mr. Holdane");
    EXPECT_NEAR(Await([&] { return grimholt.m_HandImage->m_Color.a == 1; }), 10.5f, 0.06f);
    EXPECT_FALSE(CanPress("Vorstag"));
    Play("tap Hud/Grimholt");
    // One call uses the hero up for this night; the next night offers the button again.
    EXPECT_FALSE(CanPress("Grimholt"));
    EXPECT_EQ(grimholt.m_HandImage->m_Color.a, 0);

    WinNight();
    StartNight();
    Play("wait 0.2; tap Hud/Grimholt; wait 0.5");
    // The half alpha marks a used button, and the rest of the fade-in must not carry it on to
    // full.
    EXPECT_EQ(grimholt.m_Alpha->m_Alpha, 0.5f) << "called while the button was still fading in";
}

TEST_F(LevelScreens, ToastsQueuedTogetherFollowEachOtherInTheirOwnLooks) {
    Launch("level");
    const ToasterUi& toaster = *ToasterUi::Instance;
    const struct {
        std::string_view text;
        ToasterType type;
        Color color;
    } toasts[] = {{"First", ToasterType::Info, Colors::White},
                  {"Second", ToasterType::Negative, Colors::Yellow},
                  {"Third", ToasterType::Positive, Colors::Yellow}};
    for (const auto& toast : toasts) ToasterUi::QueToaster(std::string(toast.text), 1, toast.type);

    // Each types out once it has faded in, holds the panel for 1.4 s with both fades, and the next one follows at once.
    const double queued = Time::Now();
    for (int i = 0; i < 3; ++i) {
        const auto& toast = toasts[i];
        Await([&] { return toaster.m_MainText->m_Text == toast.text; });
        // The third toast, for instance, is due at 0.2 + 2 * 1.4 = 3 s.
        EXPECT_NEAR(Time::Now() - queued, 0.2 + 1.4 * i, 0.04) << toast.text;
        EXPECT_EQ(toaster.m_MainText->m_Color, toast.color) << toast.text;
        EXPECT_EQ(toaster.m_CenterIconBg->m_Sprite, toaster.m_ToasterSprites[static_cast<int>(toast.type)]);
    }
    // The last text appears 0.2 s into its 1.4 s, which leaves 1.2 s.
    EXPECT_NEAR(Await([&] { return toaster.m_CanvasGroup->m_Alpha == 0; }), 1.2, 0.04);
    EXPECT_FALSE(toaster.m_IsRunningSequence);
}

TEST_F(LevelScreens, TheRewardTextFollowsTheSectorUnderThePointer) {
    OpenRoulette();
    // The texts fit a base of 45: times 3 is 135, times 2 is 90, and times 1.5 is 67.5, shown as
    // 68. A sector includes its lower edge, so 15 is already in the next one while 14.9 is not,
    // and -45 still pays 90. An angle of 350 counts as -10.
    const std::pair<float, const char*> cases[] = {{0, "135"},   {15, "90"}, {14.9f, "135"}, {-80, "68"},
                                                   {350, "135"}, {70, "68"}, {-45, "90"}};
    for (const auto& [angle, text] : cases) {
        HoldPointerAt(angle);
        EXPECT_EQ(Reward(), text) << angle;
    }
}

TEST_F(LevelScreens, TheRoulettePaysWhatItShowsAndNothingCanForfeitThat) {
    OpenRoulette();
    // Taken while both buttons are up, so the loop can go on tapping these spots after the choice
    // has been made.
    const Vec2 leave = *Sight::Locate("Leave");
    const Vec2 noThanks = *Sight::Locate("NoThanks");
    HoldPointerAt(60);
    Play("tap GetReward");
    // The defeat itself reports the first LevelFailed; the second ends the loop. The limit of 20 s
    // is on the game clock, not counted from the tap.
    while (Recorded().Count("LevelFailed") < 2 && Time::Now() < 20) {
        Game.Tap(leave);
        Game.Tap(noThanks);
    }
    Game.Tap(leave);
    EXPECT_EQ(Reward(), "68");
    EXPECT_NEAR(Await([] { return Coins().CurrencyInAccount() > 0; }), 1, 0.15f);
    Play("until \"scene 2\" 3");
    EXPECT_EQ(Coins().CurrencyInAccount(), 68);
}

TEST_F(LevelScreens, AFailedAdLeavesThePointerStoppedAndTheChoiceOpen) {
    Progress().SetInt("curr_lvl_try_count", 2);
    OpenRoulette();
    Engine::World& world = Engine::GetWorld();
    // Puts an ad manager into the scene whose ads fail, so GetReward brings no reward.
    world.Build([&] { world.SceneRoot().AddChild("Ads").Add<AdManager>().m_SimulateSuccess = false; });
    Play("tap GetReward");
    const RectNode& pointer = *Find<RoulletUI>().m_RoulettePointer;
    const float angle = pointer.LocalAngles.z;
    Game.Wait(4);
    EXPECT_EQ(pointer.LocalAngles.z, angle);
    EXPECT_TRUE(CanPress("Leave"));

    Play("tap NoThanks; wait 0.5");
    EXPECT_EQ(Reward(), "85");
    EXPECT_FALSE(CanPress("Leave"));
    Play("until \"scene 2\" 3");
    EXPECT_EQ(Coins().CurrencyInAccount(), 85);
    // No second report, unlike in the test above where the ad succeeds.
    EXPECT_EQ(Recorded().Count("LevelFailed"), 1);
}

TEST_F(LevelScreens, GameOverBlocksTheLevelAndCanBeLeftWithoutPay) {
    // A hero revealed earlier has a button in this fight, so there is something for the game-over
    // screen to block.
    Progress().SetInt("grimholt_revealed", 1);
    StartLevel();
    SetCoins(0);
    StartNight();
    LoseLevel();
    Game.Wait(1);
    EXPECT_FALSE(CanPress("Grimholt"));
    // The refusal appears between 1 and 2 s after the screen, which is why OpenRoulette waits 2 s.
    EXPECT_FALSE(CanPress("NoThanks"));
    Game.Wait(1);
    EXPECT_TRUE(CanPress("NoThanks"));

    Play("tap Leave; until \"scene 2\" 2; wait 3");
    EXPECT_EQ(Coins().CurrencyInAccount(), 0);
}

}  // namespace
}  // namespace Telvaro
