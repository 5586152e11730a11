/*
 * Opens the gallery's pages one by one and checks the menu widgets shown there. Each test starts
 * from a fresh gallery, opens a page by tapping its name, then either taps the page's buttons or
 * calls the widget directly. The waits add up along a test and pick out moments of an animation,
 * so changing one wait shifts all later checks in that test. Results are read from the widgets'
 * own fields.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/Catalogue.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/RankUpUi.h"
#include "game/menu/RankingCard.h"
#include "game/menu/SpinPopup.h"
#include "game/menu/UpgradeTutorialUI.h"
#include "game/prototype/standalone/BillboardCam.h"
#include "game/prototype/widgets/AbilityInvokeButton.h"
#include "game/prototype/widgets/LevelCard.h"
#include "game/prototype/widgets/LevelProgressionUi.h"
#include "game/prototype/widgets/LevelSliderUI.h"
#include "game/prototype/widgets/LevelToasterUi.h"
#include "game/prototype/widgets/PowerToast.h"
#include "game/prototype/widgets/PowerToasterUi.h"
#include "game/prototype/widgets/PowerupVisualizerUI.h"
#include "game/shell/widgets/ButtonPlus.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {

namespace {

class GalleryTest : public ScenarioTest {
protected:
    void SetUp() override {
        Launch("gallery");
        Play("wait 0.1");
    }

    // The name is put in quotes because some contain spaces, as in tap "Spin wheel". The short
    // wait lets the page appear before a test looks for its widgets.
    void Open(std::string_view page) { Play(fmt::format("tap \"{}\"; wait 0.2", page)); }
};

TEST_F(GalleryTest, EveryPageOpensTakesItsCommandsAndCloses) {
    // Each entry holds a page and the commands to play on it. Raw strings are used where a
    // button's name needs quotes of its own. The number that ends an until is its time limit, so
    // the countdown of 5 s gets 6.
    const std::pair<const char*, const char*> visits[] = {
        {"Spin wheel", R"(tap "Free spin"; wait 1; tap NoThanks; wait 1)"},
        {"League", "tap Climb; tap Climb"},
        {"Tutorial", "tap StartTutorial"},
        {"Power-ups", R"(tap Toast; tap Frost; tap Reveal; wait 1; tap Get; wait 1)"},
        {"Level strip", R"(tap "Hide / show"; tap "Next level"; until EASY 1)"},
        {"Widgets", R"(tap Stop; tap Play; tap Treasure; tap "Bring back"; tap "Count 5 s"; until "Time's up!" 6)"},
        {"Components", R"(tap Recolour; tap "Next wave"; until "Wave 2 / 10" 1)"},
        {"Motion", R"(tap "Hop / rest"; tap Reverse; tap Swing; tap Butt; until "8 / 10" 1)"},
    };
    for (const auto& [page, commands] : visits) {
        Open(page);
        Play(commands);
        Play("tap GalleryBack; wait 0.1");
    }
    // This button leaves the gallery for another scene, so GalleryBack could not follow it and it
    // has no place in the table above.
    Open("Components");
    Play("tap \"To arena\"; until \"scene 4\" 1");
}

TEST_F(GalleryTest, EverySpinTurnsItsFullTurnsAndLandsOnItsSlot) {
    Open("Spin wheel");
    const auto& popup = Find<SpinPopup>();
    // A reference, so that start and the later checks read the wheel as it turns. The angle keeps
    // growing from spin to spin and is reduced by full turns only for the slot check.
    const float& angle = popup.m_SpinWheel->LocalAngles.z;
    for (int spin = 0; spin < 6; ++spin) {
        Play("tap \"Free spin\"; wait 0.6; tap Spin");
        const float start = angle;
        Play("wait 4.8");
        // The prize button must stay hidden at 4.8 s, while the wheel is still turning, and the
        // landing is checked 0.8 s later.
        EXPECT_FALSE(popup.m_GetButton->GetNode().IsActive());
        Play("wait 0.8");
        // At least three full turns are required, less 20 degrees of slack, so the limit is 1060.
        EXPECT_GT(angle - start, 3 * 360 - 20);
        // Eight slots of 45 degrees make up the wheel, so slot 3 must leave it at 135 degrees past
        // a full turn.
        EXPECT_NEAR(std::fmod(angle, 360.f), 45 * popup.ChosenSlot(), 0.01);
        Play("tap Get; wait 0.6");
    }
}

TEST_F(GalleryTest, AnAdSpinWaitsForItsAdAndClosingFinishesIt) {
    Open("Spin wheel");
    auto& popup = Find<SpinPopup>();
    Play("tap \"Ad spin\"; wait 0.6; tap Spin; wait 1.8");
    // No slot is chosen while the ad is running, here 1.8 s after the tap. It is chosen by 2.3 s.
    EXPECT_EQ(popup.ChosenSlot(), -1);
    Play("wait 0.5");
    // Hiding the popup in mid-spin must bring the wheel straight to its end, so the angle is
    // compared exactly: slot 2 gives 1080 + 90 = 1170.
    popup.Hide(true);
    EXPECT_EQ(popup.m_SpinWheel->LocalAngles.z, 3 * 360 + 45 * popup.ChosenSlot());
    EXPECT_EQ(popup.GetSpriteBySlotIndex(0)->Name, "icons/gem");
    // Slots run from 0 to 7, so 8 is the first index beyond them and must yield null.
    EXPECT_EQ(popup.GetSpriteBySlotIndex(8), nullptr);
}

TEST_F(GalleryTest, AnAdThatAnswersAfterItsOpeningHasClosedSpinsNothing) {
    Open("Spin wheel");
    const auto& popup = Find<SpinPopup>();
    // The popup is closed right after the tap, before the ad has answered. The late answer must
    // neither choose a slot nor leave a spin waiting for the next opening.
    Play(R"(tap "Ad spin"; wait 0.6; tap Spin; tap NoThanks; wait 3)");
    EXPECT_EQ(popup.ChosenSlot(), -1);
    Play(R"(tap "Free spin"; wait 6)");
    EXPECT_FALSE(popup.m_GetButton->GetNode().IsActive());

    // Here the popup is open again when the first opening's ad answers, about 2 s after its tap.
    // Knowing that the popup is open is thus not enough: the answer has to belong to the current
    // opening, otherwise a spin nobody asked for would start.
    Play(R"(tap NoThanks; wait 1; tap "Ad spin"; wait 0.6; tap Spin; tap NoThanks; wait 0.6; tap "Ad spin"; wait 6)");
    EXPECT_EQ(popup.ChosenSlot(), -1);
    EXPECT_TRUE(popup.m_SpinButton->GetNode().IsActive());
}

TEST_F(GalleryTest, AClimbMovesThePlayersRowAndKeepsTheRanksInOrder) {
    Open("League");
    Play("tap Climb; wait 1.2; tap Climb; wait 1.2");
    const RectNode& list = *Find<RankingCard>().m_ParentRect;
    // The first card found gives the rank from which the others are counted.
    int rank = std::stoi(Find<RankingCard>().m_RankText->m_Text);
    for (const RankingCard* row : list.GetAllInChildren<RankingCard>()) {
        // Hidden rows are checked for height too, but they are skipped before the rank is counted
        // on.
        EXPECT_EQ(row->m_Rect->SizeDelta.y, row->m_DefaultHeight);
        if (!row->GetNode().IsActive()) continue;
        // Two climbs lift the player four places in all, so a player who began at rank 20 must be
        // at 16. This check has to come before the next one, which moves rank on to the following
        // row.
        EXPECT_EQ(row->m_NameText->m_Text == "You", rank == GetCatalogue().Leagues[0].PlayerRankNumber - 4);
        EXPECT_EQ(row->m_RankText->m_Text, std::to_string(rank++));
    }
}

TEST_F(GalleryTest, TheRankUpCeremonyEndsAtRest) {
    Open("League");
    const auto& ceremony = Find<RankUpUi>();
    Play("tap \"Rank up\"; wait 6.4");
    // Vec2 only packs the two heights so that one comparison covers both. At 6.4 s the panels are
    // in view, and 1.2 s later both must have come to rest far below.
    EXPECT_EQ(Vec2(ceremony.m_MainRect->LocalPosition.y, ceremony.m_NewLeagueRect->LocalPosition.y), Vec2(0, -550));
    Play("wait 1.2");
    EXPECT_EQ(Vec2(ceremony.m_MainRect->LocalPosition.y, ceremony.m_NewLeagueRect->LocalPosition.y),
              Vec2(-4000, -2000));
}

TEST_F(GalleryTest, TheTutorialShowsOneMessageAtATimeBuysAStepAndFadesAway) {
    // The gems are added beforehand so that the upgrade bought during the tutorial can be paid
    // for.
    GetCatalogue().Gems.AddToAccount(10'000);
    Open("Tutorial");
    const auto& tutorial = Find<UpgradeTutorialUI>();
    const std::array boxes{tutorial.m_MsgBox1, tutorial.m_MsgBox2, tutorial.m_MsgBox3, tutorial.m_MsgBox4};
    // Each step names the button to tap and the one box that may then be visible. The last has
    // nullptr, which equals none of the boxes, so all four must be hidden.
    const std::pair<const char*, const CanvasGroup*> steps[] = {
        {"StartTutorial", boxes[0]}, {"Step1", boxes[1]}, {"Step2", boxes[2]}, {"Step3", boxes[3]}, {"Step4", nullptr}};
    for (const auto& [target, shown] : steps) {
        Play(fmt::format("tap {}; wait 0.3", target));
        for (const CanvasGroup* box : boxes) EXPECT_EQ(box->GetNode().IsActive(), box == shown) << target;
    }
    EXPECT_EQ(GetCatalogue().Ladders[0].CurrentLevel(), 1);
    EXPECT_EQ(Find<BottomBarUI>().SelectedId(), BottomBarUI::BATTLE_ID);

    // With the 0.3 s of the last step, the panel is still opaque after 1.8 s and gone by 2.8 s.
    Play("wait 1.5");
    EXPECT_EQ(tutorial.m_Panel->m_Alpha, 1);
    Play("wait 1");
    EXPECT_FALSE(tutorial.GetNode().IsActive());
}

TEST_F(GalleryTest, AnAbilityAppearsForItsOwnTypeAndCoolsDown) {
    Open("Power-ups");
    auto& ability = Find<AbilityInvokeButton>();
    // Consuming a type other than its own must leave the button hidden.
    ability.OnAbilityConsume(PowerupTypes::None);
    EXPECT_FALSE(ability.GetNode().IsActive());

    // A granted ability starts out cooling down. The two waits look 0.1 s before and after the end
    // of that time: with a cooldown of 5 s, the button is still dead at 4.9 s and takes a tap at
    // 5.1 s, which starts the next cooldown.
    Play(fmt::format("tap Grant; wait {}", ability.m_Powerup->Cooldown - 0.1));
    EXPECT_FALSE(ability.m_InvokeButton->m_Interactable);
    Play(fmt::format("wait 0.2; tap {}", ability.GetNode().Name));
    EXPECT_TRUE(ability.m_CooldownTextHolder->GetNode().IsActive());
}

TEST_F(GalleryTest, QueuedToastsStartOneAfterTheOther) {
    Open("Power-ups");
    PowerToasterUi::Instance->QueuePowerToast("+1", "First");
    PowerToasterUi::Instance->QueuePowerToast("+2", "Second");
    const auto toasts = PowerToasterUi::Instance->m_PowerToastPool.Items();
    Play("wait 0.1");
    // Both toasts are queued at once, but the second must stay invisible until the first has had
    // its turn. By 0.95 s the first has shrunk to nothing and the second is growing.
    EXPECT_TRUE(toasts[0]->CanvasGrp->m_Alpha > 0 && toasts[1]->CanvasGrp->m_Alpha == 0);
    Play("wait 0.85");
    EXPECT_TRUE(toasts[0]->Rect->LocalScale.x == 0 && toasts[1]->Rect->LocalScale.x > 0);
}

TEST_F(GalleryTest, FrostIsThickestHalfWayAndThenClears) {
    Open("Power-ups");
    const auto& frost = Find<PowerupVisualizerUI>();
    // The effect lasts 1 s, so the two looks, 0.5 s apart, fall on its peak and on its end.
    frost.PlayFreezeEffect(1);
    for (const float alpha : {1.f, 0.f}) {
        Play("wait 0.5");
        for (const Image* image : frost.m_FreezeImages) EXPECT_NEAR(image->m_Color.a, alpha, 0.01);
    }
}

TEST_F(GalleryTest, ABillboardOnATiltedPostFacesTheCamera) {
    Open("Components");
    // A quaternion and its negative describe the same rotation, hence the absolute value: a dot
    // product of 1 or -1 means that both face the same way.
    EXPECT_NEAR(std::abs(glm::dot(Find<BillboardCam>().GetNode().Rotation(), Camera::Main()->GetNode().Rotation())), 1,
                1e-4);
}

TEST_F(GalleryTest, TheStripsTileSliderAndToastFollowTheirTimelines) {
    Open("Level strip");
    const auto& tile = Find<LevelCard>();
    tile.Setup(7, true, true, false, nullptr);
    EXPECT_TRUE(tile.m_CurrentLevelBg->IsEnabled() && !tile.m_CompletedBg->IsEnabled());

    auto& strip = Find<LevelProgressionUi>();
    // The list is emptied but kept aside, so FindLevelCards has to fill it from the scene again.
    // It must find the same tiles in reverse order.
    const std::vector<LevelCard*> tiles = std::exchange(strip.m_AvailableLevelCards, {});
    strip.FindLevelCards();
    EXPECT_THAT(strip.m_AvailableLevelCards, testing::ElementsAreArray(tiles.rbegin(), tiles.rend()));

    auto& slider = Find<LevelSliderUI>();
    slider.OnProgress(0.5f);
    Play("wait 0.3");
    // The white bar moves first and the blue one follows later, so after 0.3 s white is at 0.5
    // while blue has not left 0.
    EXPECT_EQ(Vec2(slider.m_WhiteBar->m_FillAmount, slider.m_BlueBar->m_FillAmount), Vec2(0.5f, 0));
    slider.OnProgress(0.75f);
    Play("wait 0.9");
    EXPECT_EQ(slider.m_BlueBar->m_FillAmount, 0.75f);
    slider.OnProgress(1);
    // Closing straight after the last progress must not lose it: the blue bar jumps to 1 at once,
    // and only then do both bars run back to 0.
    slider.OnCloseUi();
    EXPECT_EQ(slider.m_BlueBar->m_FillAmount, 1);
    Play("wait 0.3");
    EXPECT_EQ(Vec2(slider.m_WhiteBar->m_FillAmount, slider.m_BlueBar->m_FillAmount), Vec2(0, 0));

    // A toast with the snake holds half a second longer. It must still be centred at 2.25 s
    // instead of 1.75 s, and 0.7 s later be back at its height of 1000.
    for (const auto& [snake, holdsUntil] : {std::pair{false, 1.75}, {true, 2.25}}) {
        LevelToasterUi::Instance->ShowToast(12, snake);
        Play(fmt::format("wait {}", holdsUntil));
        EXPECT_NEAR(LevelToasterUi::Instance->m_ToastRect->LocalPosition.y, 0, 0.01);
        Play("wait 0.7");
        EXPECT_EQ(LevelToasterUi::Instance->m_ToastRect->LocalPosition.y, 1000);
    }
}

}  // namespace

}  // namespace Telvaro
