/*
 * Opens the shop over a running level, taps its packs and compares the balance before and after.
 * Long waits are replaced by a restart at a chosen time, which works because the store keeps the
 * moment of the last claim.
 */
#include <algorithm>

#include "ScenarioTest.h"
#include "game/data/Catalogue.h"
#include "game/foundation/Helper.h"
#include "game/shell/ShopUi.h"
#include "game/shell/SystemRoot.h"

namespace Telvaro {
namespace {

class ShopTest : public ScenarioTest {
protected:
    void LaunchIntoShop() {
        Launch("level");
        Open();
    }

    void RestartAt(Engine::DateTime now) {
        // The game is stopped first, as the launch time takes effect with the next launch.
        Game.Quit();
        Game.Host.LaunchTime = now;
        LaunchIntoShop();
    }

    void Open(bool hideBackButton = false) {
        SystemRoot::ShowShopUi(hideBackButton);
        Game.Wait(0.6f);
    }

    static const ShopPack& Pack(AdIds placement) {
        const std::vector<ShopPack>& packs = GetCatalogue().ShopPacks;
        // The placement must be in the catalogue, because the result is used without asking
        // whether anything was found.
        return *std::find_if(packs.begin(), packs.end(),
                             [=](const ShopPack& pack) { return pack.Placement == placement; });
    }

    static int Gems() { return GetCatalogue().Gems.CurrencyInAccount(); }
    static int Coins() { return GetCatalogue().Coins.CurrencyInAccount(); }
};

TEST_F(ShopTest, AFreePackPaysOnceAndRestsAcrossARestartUntilItsTimeIsUp) {
    LaunchIntoShop();
    // This is a copy, so its values hold through the restarts below.
    const ShopPack pack = Pack(AdIds::rv_free_gem_pack_1);
    const int rest = pack.CooldownInMinutes * 60;
    const int before = Gems();
    const Vec2 card = Sight::Locate("rv_free_gem_pack_1").value();
    const auto countdown = [](int seconds) { return Helper::ConvertTimeToCountdownHMS(static_cast<float>(seconds)); };

    Game.Tap(card);
    Game.Tap(card);
    Game.Wait(4.5f);
    // The pack is resting by now, so this tap must neither pay nor start the rest anew. About 4.5
    // seconds have passed, and cut to whole seconds rest - 5 remain.
    Game.Tap(card);
    EXPECT_EQ(Gems(), before + pack.Amount);
    EXPECT_TRUE(Sight::Shows(countdown(rest - 5)));

    const Engine::DateTime claimed =
        Engine::DateTime::Parse(Progress().GetString("shop_item_rv_free_gem_pack_1")).value();
    // 30 seconds before the end, the shop's opening takes 0.6, so 29.4 are left and 29 is shown.
    RestartAt({claimed.Seconds + rest - 30});
    Game.Tap(card);
    EXPECT_EQ(Gems(), before + pack.Amount);
    EXPECT_TRUE(Sight::Shows(countdown(29)));

    // The exact end of the rest is already enough for a second payment.
    RestartAt({claimed.Seconds + rest});
    Game.Tap(card);
    EXPECT_EQ(Gems(), before + 2 * pack.Amount);
}

TEST_F(ShopTest, AnAdPackPaysOnceWhenItsAdHasEnded) {
    LaunchIntoShop();
    const int before = Coins();
    const Vec2 card = Sight::Locate("rv_free_gold_pack_2").value();

    Game.Tap(card);
    Game.Wait(1.5f);
    // This tap falls into the running ad. It must not pay early or add a second reward once the ad
    // has ended.
    Game.Tap(card);
    EXPECT_EQ(Coins(), before);
    Game.Wait(5);
    EXPECT_EQ(Coins(), before + Pack(AdIds::rv_free_gold_pack_2).Amount);
}

TEST_F(ShopTest, InTheEditorTheConfirmWindowDecidesTheAd) {
    // The flag is set before the launch, so the whole run takes place as in the editor.
    Game.Host.IsEditor = true;
    LaunchIntoShop();
    const int before = Gems();

    // A failed ad pays nothing even 3 seconds later, and it starts no rest: the same pack can be
    // tapped again right away.
    Play("tap rv_free_gem_pack_2; until \"Executing RV rv_free_gem_pack_2?\"; wait 0.5; tap \"Fail\"; wait 3");
    EXPECT_EQ(Gems(), before);
    Play("tap rv_free_gem_pack_2; wait 0.6; tap \"Success\"");
    EXPECT_EQ(Gems(), before + Pack(AdIds::rv_free_gem_pack_2).Amount);
}

TEST_F(ShopTest, ThereIsAlwaysAWayOutButATapOnTheFrameIsNone) {
    struct Case {
        const char* Target;
        bool HideBackButton;
        bool Closes;
    };
    Launch("level");
    // With the back button hidden, the close button and a tap below the window still lead out. The
    // title comes last because it leaves the shop open, while the others leave it closed for the
    // next round.
    for (const Case& way : {Case{"ShopBack", false, true}, Case{"ShopClose", true, true}, Case{"540,1880", true, true},
                            Case{"\"Shop\"", true, false}}) {
        Open(way.HideBackButton);
        Play(std::string("tap ") + way.Target + "; wait 0.6");
        EXPECT_EQ(Find<ShopUi>().IsShown(), !way.Closes) << way.Target;
    }
}

}  // namespace
}  // namespace Telvaro
