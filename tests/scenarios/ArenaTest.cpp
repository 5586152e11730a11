/*
 * Plays the arena scene by script and checks its health bars, level-up cards and boost cards. Each
 * test starts from a fresh launch, taps through Play and then reads the state of the screens' own
 * components. Many waits are chosen to fall inside an animation or before an ad's answer, so a
 * change to those durations can move a check to the wrong moment.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/Catalogue.h"
#include "game/menu/SettingsPopupUI.h"
#include "game/prototype/PlayerHealthBar.h"
#include "game/prototype/PlayerMono.h"
#include "game/prototype/SimpleHealthBar.h"
#include "game/prototype/SimpleShoot.h"
#include "game/prototype/screens/BoostCardUi.h"
#include "game/prototype/screens/BoostStatUi.h"
#include "game/prototype/screens/LevelUpCardUi.h"
#include "game/prototype/screens/LevelUpUi.h"
#include "game/prototype/screens/StatBlockUi.h"
#include "game/prototype/screens/WaveInfoUi.h"
#include "game/shell/ShopUi.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {

namespace {

class ArenaTest : public ScenarioTest {
protected:
    void SetUp() override {
        Launch("arena");
        Play("wait 1");
    }

    /// How far the block's number lies above its stat, in bonuses.
    static float BonusesShown(const StatBlockUi& block) {
        // With a stat of 10 and a bonus of 2, a block that reads 12 gives (12 - 10) / 2 = 1, and
        // one that reads 10 gives 0.
        return (std::stof(block.m_Value->m_Text) - block.m_PowerUp->Stat->Value()) / block.m_PowerUp->Bonus;
    }
};

TEST_F(ArenaTest, ThePlayerFollowsTheFingerAndItsBarFollowsItsHealth) {
    Play("press 1000,900; wait 1; move 540,900; wait 0.1; release");
    const float x = PlayerMono::GetPosition().x;
    EXPECT_TRUE(x > 1 && x < 7);

    const auto& bar = Find<PlayerHealthBar>();
    Play("tap Hurt; wait 0.25");
    // The exact comparison shows that the player stands still once the finger is lifted.
    EXPECT_EQ(PlayerMono::GetPosition().x, x);
    EXPECT_LT(bar.m_MainBar->m_FillAmount, 1);
    // The white bar trails behind: 0.25 s after the blow it is still full while the main one has
    // dropped, and 1.1 s later it has caught up and the whole bar has faded.
    EXPECT_EQ(bar.m_WhiteBar->m_FillAmount, 1);
    Play("wait 1.1");
    EXPECT_FLOAT_EQ(bar.m_WhiteBar->m_FillAmount, PlayerMono::Instance->HealthRatio());
    EXPECT_FLOAT_EQ(bar.m_CanvasGroup->m_Alpha, bar.m_EndAlpha);
}

TEST_F(ArenaTest, TheEnemysWhiteBarWaitsForItsMainOne) {
    // Further shots would change the bar during the test. The second that follows lets those
    // already in the air land.
    Find<SimpleShoot>().SetEnabled(false);
    Play("wait 1");
    auto& bar = Find<SimpleHealthBar>();
    const float before = bar.m_WhiteBar->m_FillAmount;
    bar.UpdateBar(0.125f);
    Play("wait 0.15");
    EXPECT_LT(bar.m_MainBar->m_FillAmount, before);
    EXPECT_EQ(bar.m_WhiteBar->m_FillAmount, before);
    Play("wait 0.5");
    // A float holds 0.125 exactly, so both bars can be compared without a tolerance.
    EXPECT_EQ(Vec2(bar.m_MainBar->m_FillAmount, bar.m_WhiteBar->m_FillAmount), Vec2(0.125f));
}

TEST_F(ArenaTest, AFreeLevelUpTurnsTheOtherCardsIntoAdOffersAndCloses) {
    const auto& screen = Find<LevelUpUi>();
    // The last wait is short on purpose: the free card is taken, but the screen is still there for
    // a tap on another card's ad.
    Play("tap \"Level up\"; wait 1.2; tap TakeCard1; wait 0.1");
    EXPECT_TRUE(screen.IsShown() && screen.m_LevelUpCards[1]->m_DonePanel->IsActive());
    Play("tap WatchCard2; wait 0.2");
    EXPECT_FALSE(screen.IsShown() || screen.m_LevelUpCards[2]->IsSelected);
    // The ad answers once the screen has closed.
    Play("wait 2.5");
    EXPECT_FALSE(screen.IsShown() || screen.m_LevelUpCards[2]->IsSelected);

    // Opening the screen again must clear the earlier choice and make the third card free to take.
    Play("tap \"Level up\"; wait 1.2; tap TakeCard2");
    EXPECT_FALSE(screen.m_LevelUpCards[1]->IsSelected);
    EXPECT_TRUE(screen.m_LevelUpCards[2]->IsSelected);

    // Taking a card again finishes the first taking's fade at once.
    LevelUpCardUi& card = *screen.m_LevelUpCards[0];
    card.ConfirmPowerup();
    card.ConfirmPowerup();
    EXPECT_FLOAT_EQ(card.m_CardVisibility->m_Alpha, 0.35f);
}

TEST_F(ArenaTest, OneBoostIsFreeAndTheOtherCostsAnAdThatMayFail) {
    const auto& screen = Find<BoostStatUi>();
    // As in the editor, the ad now asks how it should end, so the script can choose between "Fail"
    // and "Success".
    Game.Host.IsEditor = true;
    Play("tap Boost; until \"WAVE 1 CLEARED\" 1; wait 1; tap TakeLeft; wait 1");
    EXPECT_FLOAT_EQ(BonusesShown(*screen.m_Stats[0]), 1);

    Play("tap WatchRight; wait 0.6; tap \"Fail\"; wait 3");
    // After the failed ad the offer must still stand, for the next line taps it again.
    EXPECT_FALSE(screen.m_RightCard->IsSelected());
    Play("tap WatchRight; wait 0.6; tap \"Success\"; wait 1");
    EXPECT_FLOAT_EQ(BonusesShown(*screen.m_Stats[1]), 1);

    Play("tap Continue; wait 1; tap Boost; until \"WAVE 2 CLEARED\" 1; wait 1");
    const WaveInfoUi& header = *screen.m_WaveInfo;
    // The new wave's block must start from the stat as it is, without the bonus shown for the last
    // one.
    EXPECT_FLOAT_EQ(BonusesShown(*screen.m_Stats[0]), 0);
    // The header's circle has moved to the second wave's image, which has index 1.
    EXPECT_NEAR(header.m_CircleImage->GetNode().Position().x, header.m_WaveImages[1]->GetNode().Position().x, 0.01);
}

TEST_F(ArenaTest, AnAdThatAnswersAfterTheLevelUpHasOpenedAgainTakesNothing) {
    const auto& levelUp = Find<LevelUpUi>();
    const LevelUpCardUi& card = *levelUp.m_LevelUpCards[2];
    // The ad is started from the first opening, and its answer falls into the last wait, when the
    // same card object already belongs to the second opening.
    Play("tap \"Level up\"; wait 1.2; tap TakeCard0; wait 0.1; tap WatchCard2; wait 0.6; tap \"Level up\"; wait 2");
    EXPECT_TRUE(levelUp.IsShown());
    EXPECT_FALSE(card.IsSelected);
    EXPECT_TRUE(card.m_FreeButton->GetNode().IsActive());
    // The late answer must not have used up the free choice either.
    Play("tap TakeCard2; wait 1");
    EXPECT_TRUE(card.IsSelected);
}

TEST_F(ArenaTest, AnAdThatAnswersAfterTheBoostsHaveOpenedAgainTakesNothing) {
    const auto& boost = Find<BoostStatUi>();
    Play("tap Boost; until \"WAVE 1 CLEARED\" 1; wait 1; tap TakeLeft; wait 1");
    // Taking the left card has already made its sound, so only a rise above this count would
    // betray the late ad.
    const auto confirmed = Recorded().Count("sound confirm");
    Play("tap WatchRight; wait 0.2; tap Continue; wait 1; tap Boost; until \"WAVE 2 CLEARED\" 1; wait 1.5");
    EXPECT_FALSE(boost.m_LeftCard->IsSelected() || boost.m_RightCard->IsSelected());
    EXPECT_TRUE(boost.m_LeftCard->m_FreeButton->GetNode().IsActive());
    EXPECT_EQ(Recorded().Count("sound confirm"), confirmed);
}

TEST_F(ArenaTest, GemsBuyBothBoostsAndTooFewOpenTheShop) {
    const auto& screen = Find<BoostStatUi>();
    Currency& gems = GetCatalogue().Gems;
    // The account is emptied first, so that 99 gems are exactly one too few.
    gems.DeductFromAccount(gems.CurrencyInAccount());
    gems.AddToAccount(99);
    Play("tap Boost; wait 1; tap GetAll; wait 1");
    // Nothing may be bought by halves: the left card stays untaken even though there are gems
    // left.
    EXPECT_TRUE(Find<ShopUi>().IsShown() && !screen.m_LeftCard->IsSelected());

    gems.AddToAccount(1);
    Play("tap ShopClose; wait 1; tap GetAll; wait 1");
    // With 100 gems the account ends empty, so both cards together cost exactly that, and each
    // makes its own sound.
    EXPECT_TRUE(gems.IsEmpty() && screen.m_LeftCard->IsSelected() && screen.m_RightCard->IsSelected());
    EXPECT_EQ(Recorded().Count("sound confirm"), 2);
}

TEST_F(ArenaTest, WhileThePlayerIsDeadScreensNeitherOpenNorClose) {
    PlayerMono::DamagePlayer(1'000'000);
    // The boost screen is asked for directly, and must refuse by itself to open for a dead player.
    Find<BoostStatUi>().InitBoostUi(GetCatalogue().Powerups[0], GetCatalogue().Powerups[1]);
    Play("tap Settings; wait 1; tap \"Level up\"; wait 1.2; tap TakeCard0; wait 1");
    EXPECT_FALSE(Find<SettingsPopupUI>().IsShown() || Find<BoostStatUi>().IsShown());
    // The level-up screen must still be there a second after a card was taken, as closing is held
    // back too.
    EXPECT_TRUE(Find<LevelUpUi>().IsShown());

    Play("tap TryAgain; wait 1; tap Settings; wait 1");
    // The same tap had no effect before, so it was the death that blocked it.
    EXPECT_TRUE(Find<SettingsPopupUI>().IsShown());
}

}  // namespace

}  // namespace Telvaro
