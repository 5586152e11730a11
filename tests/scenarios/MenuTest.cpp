/*
 * Plays the menu the way a player does, through taps and waits, and then compares the texts shown,
 * the objects a tap can reach, the stored progress and the trace. A test usually writes the store
 * first and then calls Open, because the menu takes up the stored values when it launches. The
 * store outlives that restart, and so does the trace, which is how a test checks that something
 * was kept. Components belong to the scene they were found in, so tests look them up again after
 * Open.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/Catalogue.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/DailyBonusPopup.h"
#include "game/menu/GearUpgradeCard.h"
#include "game/menu/PermaUpgradeCard.h"
#include "game/menu/PermaUpgradeUi.h"
#include "game/menu/PowerupUiNotif.h"
#include "game/menu/UpgradeCardUi.h"
#include "game/menu/UpgradeStatUi.h"
#include "game/shell/widgets/BlinkUI.h"
#include "playtest/session/Sight.h"
#include "scenarios/ScenarioTest.h"

namespace Telvaro {
namespace {

using Sight::Shows;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;

class MenuTest : public ScenarioTest {
protected:
    /// Also restarts.
    void Open() {
        Launch("menu");
        Play("wait 0.6");
    }

    /// Only while the game is running.
    void SetDate(std::string_view key, std::int64_t secondsAgo) {
        // The clock gives the present, so the stored text follows the game's own time. With 23 *
        // Hour the date lies 23 hours back; a negative value such as -48 * Hour puts it two days
        // ahead.
        Progress().SetString(key, Engine::DateTime{Engine::GetClock().Now().Seconds - secondsAgo}.ToString());
    }

    static Currency& Coins() { return GetCatalogue().Coins; }
    static Currency& Gems() { return GetCatalogue().Gems; }
    static int TalentCost(int index) { return GetCatalogue().Menu.Talents[index].Cost; }

    /// Of the objects that a press would reach, the names that start with the prefix.
    static std::vector<std::string> Touchable(std::string_view prefix) {
        std::vector<std::string> names;
        for (const Sight::Spot& target : Sight::Targets()) {
            // Equal names are all kept, so the size counts objects, and ElementsAre("Play") asks
            // for exactly one reachable Play.
            if (target.Name.starts_with(prefix)) names.push_back(target.Name);
        }
        return names;
    }

    /// A letter for each card: bought, unlocked but too dear, can be bought, or locked.
    std::string Chain() {
        // The four looks are read independently: a card showing two of them adds two letters and a
        // card showing none adds nothing. The text is as long as the chain only while each card
        // has exactly one look, and the tests that compare whole chains rely on that.
        std::string looks;
        for (const PermaUpgradeCard* card : Find<PermaUpgradeUi>().m_Cards) {
            if (card->m_Bought->IsActive()) looks += 'B';
            if (card->m_Unlocked->IsActive()) looks += 'U';
            if (card->m_CanBeBought->IsActive()) looks += 'C';
            if (card->m_Locked->IsActive()) looks += 'L';
        }
        return looks;
    }

    /// The day whose card carries the marker, or an empty text.
    static std::string MarkedDay(const Node& marker) { return marker.IsActive() ? marker.Parent()->Name : ""; }
};

TEST_F(MenuTest, AfterADefeatEveryScreenCanBeVisitedAndLeftAndTheLevelPlayedAgain) {
    Launch("level");
    Play("play idle; wait 3; tap Leave; until \"scene 2\"; wait 1.5");
    EXPECT_THAT(Traced("analytics"), Contains("MainMenuLoaded"));
    // The stored index counts from zero and the text from one: index 4 reads "Survived 5 / 30
    // Days". Taking it from the store keeps the test independent of how long the idle fight lasts.
    EXPECT_TRUE(Shows("Survived " + std::to_string(Progress().GetInt("highest_wave_index") + 1) + " / 30 Days"));

    // Each row starts and ends on the battle screen. The ShopTab row goes through the shop twice,
    // first leaving by ShopClose and then by a tap at the left edge, before Back leads out.
    const struct {
        std::string Way, Text, WayBack;
    } visits[] = {
        {"TalentsTab", "HEALTH", "tap Back"},
        {"GearTab", "Armory", "tap BattleTab"},
        {"ShopTab", "Coin Stack", "tap ShopClose; wait 0.6; tap OpenShop; wait 0.6; tap 10,1000; wait 0.6; tap Back"},
        {"GemsPlus", "Coin Stack", "tap ShopClose"},
        {"Daily", "Daily Bonus", "tap Close"},
        {"Upgrades", "Armor", "tap Close"},
        {"Settings", "Vibration", "tap 10,1500"},
        {"NextWorld", "2.Whisperwood", "tap CurrentWorld"},
    };
    for (const auto& visit : visits) {
        Play("tap " + visit.Way + "; wait 0.6");
        EXPECT_TRUE(Shows(visit.Text)) << visit.Way;
        // A screen that opened without covering Play would still let the level start from beneath
        // it.
        EXPECT_THAT(Touchable("Play"), IsEmpty()) << visit.Way;
        Play(visit.WayBack + "; wait 0.6");
        // The next row begins with a tap on this screen, so a way back that failed ends the test
        // here instead of failing every later row too.
        ASSERT_THAT(Touchable("Play"), ElementsAre("Play")) << visit.Way;
    }
    Play("tap Play; until \"scene 3\" 2");
}

TEST_F(MenuTest, ADoubleTapOpensAPopupWithoutClosingItAgain) {
    // Just the first entry names its type; the braced ones after it are converted to the same
    // pair.
    for (const auto& [button, title] :
         {std::pair("Settings", "Vibration"), {"Daily", "Day 1"}, {"GemsPlus", "Coin Stack"}}) {
        Open();
        // The place is found once, before the popup exists. The second tap therefore goes to the
        // same point of the screen, whatever lies there by then.
        const Vec2 place = *Sight::Locate(button);
        Game.Tap(place);
        // The second tap comes 0.15 seconds after the first, while the popup has only just been
        // asked for. The full second afterwards gives a mistaken closing time to show.
        Play("wait 0.15");
        Game.Tap(place);
        Play("wait 1");
        EXPECT_TRUE(Shows(title)) << button;
    }
}

TEST_F(MenuTest, TheChosenTabAndALockedOneAnswerATapWithSilence) {
    // Stored 999 is the last level at which the tab is still locked, and 1000 below is the first
    // that opens it, so the two halves test both sides of the limit.
    Progress().SetInt("curr_lvl_num", 999);
    Open();
    Play("tap BattleTab; tap SpecialTab; wait 2");
    EXPECT_TRUE(Shows("UNLOCKS AT LVL 999"));
    // The message is still up after 2 seconds and gone 0.3 later, which pins its lifetime from
    // both sides.
    Play("wait 0.3");
    EXPECT_FALSE(Shows("UNLOCKS AT"));
    // The whole sound trace is compared, so one click too many fails as surely as a missing one.
    EXPECT_THAT(Traced("sound"), ElementsAre("click"));

    Progress().SetInt("curr_lvl_num", 1000);
    Open();
    Play("tap SpecialTab");
    EXPECT_EQ(Find<BottomBarUI>().SelectedId(), BottomBarUI::SPECIAL_UPGRADE_ID);
}

TEST_F(MenuTest, ACounterStartsPlainAndEndsOnTheLatestBalanceInThousands) {
    Progress().SetInt("coins_save_data", 1500);
    Open();
    EXPECT_TRUE(Shows("1500"));
    // Both changes happen before another frame runs: 1500 + 9000 - 8500 = 2000. A counter that
    // went on towards the first change would end at 10500 instead of "2k".
    Coins().AddToAccount(9000);
    Coins().DeductFromAccount(8500);
    Play("wait 1.1");
    // The list of texts is searched for an entry that is exactly "2k", so a longer number that
    // merely ends this way does not pass.
    EXPECT_THAT(Sight::Texts(), Contains("2k"));
}

TEST_F(MenuTest, OnlyAScreenSquarerThanThreeToTwoCountsAsATablet) {
    // At a width of 1000, a height of 1500 is exactly three to two and still gets 1080; 1499 is
    // just squarer and gets 1536. The size is set before Open because it is an option of the
    // launch.
    for (const auto& [height, referenceWidth] : {std::pair(1500, 1080), {1499, 1536}}) {
        Game.Options.Width = 1000;
        Game.Options.Height = height;
        Open();
        EXPECT_EQ(Find<BottomBarUI>().GetNode().GetInParent<Engine::Canvas>()->m_ReferenceResolution.x, referenceWidth);
    }
}

TEST_F(MenuTest, SoundThatIsSwitchedOffStaysOffAfterARestart) {
    Open();
    // Settings is opened twice before the switches are tapped. If every opening added its own
    // handler, one tap would flip the setting twice and leave it at 1.
    Play("tap Settings; wait 0.4; tap Close; tap Settings; wait 0.4; tap Sound; tap Vibration");
    // The fallback of 1 makes a setting that was never written fail as well.
    EXPECT_EQ(Progress().GetInt("audio_setting", 1), 0);
    EXPECT_EQ(Progress().GetInt("haptic_setting", 1), 0);

    // The trace goes on across the restart, so silence means that the count stays as it was, not
    // that it is zero.
    const std::size_t heard = Traced("sound").size();
    Open();
    // This walks through taps that would otherwise be heard, a claim among them, and ends with
    // Settings open for the tap on Sound below.
    Play("tap Daily; wait 0.6; tap Day1; tap Close; wait 0.6; tap GearTab; tap Settings; wait 0.4");
    EXPECT_EQ(Traced("sound").size(), heard);
    EXPECT_THAT(Traced("vibrate"), IsEmpty());
    Play("tap Sound");
    EXPECT_EQ(Progress().GetInt("audio_setting"), 1);
}

TEST_F(MenuTest, ADailyCardPaysOnceHoweverFastItIsTappedAndAfterARestart) {
    Open();
    // The expected balance is worked out before the claim; afterwards the account would already
    // contain the bonus.
    const int paid = Coins().CurrencyInAccount() + GetCatalogue().Menu.DailyBonus[0].Amounts[0];
    Play("tap Daily; wait 0.6");
    const Vec2 card = *Sight::Locate("Day1");
    for (int tap = 0; tap < 3; ++tap) {
        // All six touches are queued before a frame runs. The second and third taps thus arrive
        // before the card has had any time to change its look, and the claim itself must refuse
        // them.
        Game.GetRuntime().QueueTouch({Engine::Touch::Phase::Began, card});
        Game.GetRuntime().QueueTouch({Engine::Touch::Phase::Ended, card});
    }
    Play("wait 0.1");
    EXPECT_EQ(Coins().CurrencyInAccount(), paid);
    // The presence of this exact key marks the day as claimed, so a build that wrote another key
    // would pay the day a second time.
    EXPECT_TRUE(Progress().HasKey("daily_bonus_1_System.Int32[]"));
    EXPECT_TRUE(Find<DailyBonusPopup>().GetNode().Find("Day1")->Find("Claimed")->IsActive());
    EXPECT_EQ(MarkedDay(*Find<DailyBonusPopup>().m_TomorrowItemImage), "Day2");

    Open();
    Play("tap Daily; wait 0.6");
    Game.Tap(card);
    EXPECT_EQ(Coins().CurrencyInAccount(), paid);
}

TEST_F(MenuTest, ADailyCardWhoseClaimIsStoredIsClaimedWhateverTheClaimHolds) {
    Progress().SetInt("coins_save_data", 30);
    // The value is neither a date nor a number, which shows that the key's presence decides and
    // its content is not read.
    Progress().SetString("daily_bonus_1_System.Int32[]", "yes");
    Open();
    Play("tap Daily; wait 0.6");
    const auto& popup = Find<DailyBonusPopup>();
    EXPECT_TRUE(popup.GetNode().Find("Day1")->Find("Claimed")->IsActive());
    // Day1 is claimed and the later days have not come yet, so no card is left to tap.
    EXPECT_THAT(Touchable("Day"), IsEmpty());
    EXPECT_EQ(MarkedDay(*popup.m_FocusImage), "Day1");
    const BlinkUI& blink = *popup.m_FocusImage->Get<BlinkUI>();
    // The alpha rests exactly on the upper entry of its range, where a marker that was still
    // blinking would hardly be found.
    EXPECT_EQ(blink.GetImageBody().m_Color.a, blink.m_AlphaClip.y);

    Play("tap Day1; wait 0.4");
    EXPECT_EQ(Coins().CurrencyInAccount(), 30);
    EXPECT_THAT(Traced("sound"), Not(Contains("claim")));
}

TEST_F(MenuTest, TheDaysSinceTheFirstLaunchOpenTheCardsAndPlaceTheMarkers) {
    // Day n opens once n - 1 days have passed: 4 days give Day1 to Day5, hence 5 cards, and 400
    // days stop at all 7. A first launch in the future opens none. Day7 carries no marker: after 5
    // days Tomorrow is empty, and after 6 days Today is empty too.
    const struct {
        int Days;
        std::size_t Claimable;
        std::string Today, Tomorrow;
    } cases[] = {{-2, 0, "", ""},    {0, 1, "Day1", "Day2"}, {4, 5, "Day5", "Day6"},
                 {5, 6, "Day6", ""}, {6, 7, "", ""},         {400, 7, "", ""}};
    // SetDate reads the game's clock, so one launch has to come before the loop; the Open inside
    // it then takes up the new date.
    Open();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Days);
        SetDate("first_login_key", expected.Days * Day);
        Open();
        Play("tap Daily; wait 0.6");
        EXPECT_EQ(Touchable("Day").size(), expected.Claimable);
        EXPECT_EQ(MarkedDay(*Find<DailyBonusPopup>().m_FocusImage), expected.Today);
        EXPECT_EQ(MarkedDay(*Find<DailyBonusPopup>().m_TomorrowItemImage), expected.Tomorrow);
    }
}

TEST_F(MenuTest, TheBonusOpensByItselfOnlyAtLevelNineAndOnceInADay) {
    const auto opensAt = [this](int level) {
        Progress().SetInt("curr_lvl_num", level);
        Open();
        return Shows("Daily Bonus");
    };
    // Levels 8 and 10 are tried while the popup has not been shown yet, so the level alone refuses
    // them. The first visit at 9 stores the time of showing, and that is what stops the second.
    EXPECT_FALSE(opensAt(8));
    EXPECT_FALSE(opensAt(10));
    EXPECT_TRUE(opensAt(9));
    EXPECT_FALSE(opensAt(9));
    // 23 hours are too few and 24 are enough. A time 48 hours ahead also keeps the popup shut.
    // Each round overwrites the time that an earlier showing has stored.
    for (const auto& [hoursAgo, opens] : {std::pair(23, false), {24, true}, {-48, false}}) {
        SetDate(DailyBonusPopup::BonusPopupShowTime, hoursAgo * Hour);
        EXPECT_EQ(opensAt(9), opens) << hoursAgo;
    }
    // Neither text can be read as a stored time. The popup then behaves as if it had not been
    // shown, and the first launch counts as today, so that Day1 alone is open.
    Progress().SetString(DailyBonusPopup::BonusPopupShowTime, "26.12.2026");
    Progress().SetString("first_login_key", "yesterday");
    EXPECT_TRUE(opensAt(9));
    EXPECT_THAT(Touchable("Day"), ElementsAre("Day1"));
}

TEST_F(MenuTest, ATalentThatWasPaidForStaysBought) {
    Progress().SetInt("coins_save_data", 0);
    Open();
    Play("tap TalentsTab; wait 0.6");
    EXPECT_TRUE(Chain().starts_with("UL"));
    // The coins cover exactly the first two talents. The badge counts both at once, without a
    // frame in between, while the cards take about a second to follow; the second stays locked
    // until the first is bought.
    Coins().AddToAccount(TalentCost(0) + TalentCost(1));
    EXPECT_EQ(Find<PowerupUiNotif>().m_NotifText->m_Text, "2");
    Play("wait 1.1");
    EXPECT_TRUE(Chain().starts_with("CL"));

    // This change is still waiting to restate the card when the card is bought.
    Coins().AddToAccount(1);
    // Half a second is less than the cards need to follow the added coin, so the purchase falls
    // into that delay. The second tap must not buy again: of cost 0 + cost 1 + 1, cost 1 + 1
    // remains.
    Play("wait 0.5; tap Talent1; tap Talent1; wait 0.7");
    EXPECT_TRUE(Chain().starts_with("BL"));
    EXPECT_EQ(Coins().CurrencyInAccount(), TalentCost(1) + 1);
    EXPECT_EQ(Find<PowerupUiNotif>().m_NotifText->m_Text, "1");
    // The next card is still locked 0.7 seconds after the purchase and opens within the following
    // 0.4.
    Play("wait 0.4");
    EXPECT_TRUE(Chain().starts_with("BCL"));

    Open();
    EXPECT_TRUE(Chain().starts_with("BCL"));
}

TEST_F(MenuTest, TheChainTakesAnyStoredIndexAndCanBeBoughtToItsEnd) {
    Progress().SetInt("coins_save_data", 100'000);
    // An index below zero is treated as an untouched chain, so the first card is for sale.
    Progress().SetInt("last_perma_up_index", -5);
    Open();
    EXPECT_TRUE(Chain().starts_with("CL"));
    const int count = static_cast<int>(Chain().size());

    // With count - 1 stored, the last card is the one left to buy. A million lies far past the end
    // and must look like a complete chain.
    for (const int stored : {count - 1, 1'000'000}) {
        Progress().SetInt("last_perma_up_index", stored);
        Open();
        Play("tap TalentsTab; wait 0.6");
        // Card names count from one, so the last card carries the count itself.
        if (stored < count) Play("tap Talent" + std::to_string(count) + "; wait 1.1");
        // This goes past the buttons and asks a complete chain for one more purchase. Nothing may
        // be charged, so over both rounds the last talent is paid just once.
        Find<PermaUpgradeUi>().TryToBuyNextUpgrade();
        EXPECT_EQ(Chain(), std::string(count, 'B'));
        EXPECT_EQ(Coins().CurrencyInAccount(), 100'000 - TalentCost(count - 1));
    }
}

TEST_F(MenuTest, ALadderStepIsPaidOnceAndTheBadgeCountsWhatIsAffordable) {
    Progress().SetInt("gems_save_data", 0);
    Open();
    const UpgradeStatUi& screen = Find<UpgradeStatUi>();
    EXPECT_FALSE(screen.m_Notification->IsActive());
    // Prices are set before the gems arrive, because the change of the balance is what makes the
    // badge count again. Two ladders cost 50 and the others 51, so 50 gems give "2": each ladder
    // is judged by itself, although the gems pay for one.
    for (PermaUpgradeSO& ladder : GetCatalogue().Ladders) ladder.Upgrades.front().Cost = 51;
    for (const char* id : {"damage", "health"}) GetCatalogue().Ladders.Find(id)->Upgrades.front().Cost = 50;
    Gems().AddToAccount(50);
    EXPECT_TRUE(screen.m_Notification->IsActive());
    EXPECT_EQ(screen.m_NotificationText->m_Text, "2");

    Play("tap Upgrades; wait 0.6");
    EXPECT_FALSE(screen.m_Notification->IsActive());
    // The first tap spends all 50 gems. The second finds none left, yet it must not lead to the
    // gem offers, as the later single tap does.
    Play("tap Damage/Buy; tap Damage/Buy; wait 0.6");
    EXPECT_FALSE(Shows("Gem Handful"));
    Play("tap \"Damage\"; wait 0.6");
    EXPECT_TRUE(Shows("Gem Handful"));

    Open();
    EXPECT_EQ(Gems().CurrencyInAccount(), 0);
    EXPECT_EQ(GetCatalogue().Ladders.Find("damage")->CurrentLevel(), 1);
}

TEST_F(MenuTest, ALaddersCardShowsItsStarsAndItsPriceUntilItIsComplete) {
    Progress().SetInt("gems_save_data", 70);
    Open();
    UpgradeCardUi& card = Find<UpgradeCardUi>();
    // With 70 gems, the first step leaves 40, so the next price of 50 turns red. Ten more make it
    // affordable and white, and buying it completes the ladder. The steps are replaced before
    // Setup, which builds the card from them.
    card.m_PermaUpgrade->Upgrades = {{.Cost = 30}, {.Cost = 50}};
    card.Setup();
    const auto stars = [&card] {
        std::string shown;
        for (const Image* star : card.m_StarImages) {
            // Stars the ladder does not need are inactive and skipped, so the text has one sign
            // for each step.
            if (star->GetNode().IsActive()) shown += star->m_Sprite == card.m_ActiveStarSprite ? '*' : '-';
        }
        return shown;
    };

    card.ClickCard();
    EXPECT_EQ(stars(), "*-");
    EXPECT_EQ(card.m_CostText->m_Text, "50");
    EXPECT_EQ(card.m_CostText->m_Color, Colors::Red);

    Gems().AddToAccount(10);
    EXPECT_EQ(card.m_CostText->m_Color, Colors::White);
    card.ClickCard();
    EXPECT_EQ(stars(), "**");
    EXPECT_TRUE(card.m_MaxedButton->GetNode().IsActive() && !card.m_BuyButton->GetNode().IsActive());
}

TEST_F(MenuTest, GearKeepsItsPriceBetweenVisitsAndLightsUpOnceTheCoinsMatchIt) {
    Open();
    const int price = Find<GearUpgradeCard>().Cost();
    EXPECT_TRUE(price >= 50 && price <= 200);
    // One coin short must leave the card dark, and the exact price must light it.
    for (const int coins : {price - 1, price}) {
        Progress().SetInt("coins_save_data", coins);
        // Another seed would almost surely roll another price, so an equal one must come from the
        // store.
        ++Game.Options.Seed;
        Open();
        EXPECT_EQ(Find<GearUpgradeCard>().Cost(), price);
        EXPECT_EQ(Find<GearUpgradeCard>().m_Focus->IsActive(), coins == price);
    }
}

TEST_F(MenuTest, TheGearTabShowsOneFilledListAtATimeAndRemembersWhich) {
    Open();
    Play("tap GearTab; wait 0.6");
    EXPECT_TRUE(Shows("Wooden Club"));
    EXPECT_FALSE(Shows("Red Katana"));
    // The list is longer than its window: the katana counts as shown once the drag has brought it
    // into view.
    Play("drag 540,1600 540,600; wait 1");
    EXPECT_TRUE(Shows("Red Katana"));
    // Going to the battle screen and back checks that the choice of Shields belongs to the tab,
    // not to one visit.
    Play("tap Shields; tap BattleTab; tap GearTab; wait 0.6");
    EXPECT_TRUE(Shows("Ancient Greatshield"));
    EXPECT_FALSE(Shows("Red Katana"));
}

TEST_F(MenuTest, TheBrowserOpensOnTheLevelsWorldOrTheLastAndStartsTheLevel) {
    Open();
    EXPECT_TRUE(Shows("1.Greenwatch"));
    EXPECT_THAT(Touchable("PreviousWorld"), IsEmpty());
    Play("tap NextWorld");
    EXPECT_FALSE(Shows("Survived"));

    // Level 37 opens on the tenth world. It is the last, since nothing can be tapped to go
    // further.
    Progress().SetInt("curr_lvl_num", 37);
    Open();
    EXPECT_TRUE(Shows("10.Drake's Caldera"));
    EXPECT_THAT(Touchable("NextWorld"), IsEmpty());
    // Paging away and back must return to a world whose level can be started.
    Play("tap PreviousWorld; tap NextWorld; tap Play; until \"scene 3\" 2");
}

}  // namespace
}  // namespace Telvaro
