#include "soak/PlayOn.h"

#include "game/level/flow/CombatManager.h"
#include "playtest/bots/Player.h"
#include "playtest/session/Session.h"
#include "playtest/session/Sight.h"

namespace Telvaro {

namespace {

/// Longer than a fade, an ad, a load or a nightfall.
constexpr float SettleTime = 6;
constexpr int MostSteps = 12;

/// Presses the first that it finds of the buttons that lead towards a level.
bool TakeWayOut(Session& session) {
    const std::vector<Sight::Spot> targets = Sight::Targets();
    for (const std::string_view name : {"Okay", "ShopClose", "Close", "Back", "CurrentWorld", "Play", "BattleTab"}) {
        for (const Sight::Spot& target : targets) {
            if (target.Name != name) continue;
            session.Tap(target.Position);
            return true;
        }
    }
    return false;
}

}  // namespace

bool PlayOn(Session& session) {
    Player player(session, Player::Style::Greedy);
    for (int step = 0; step < MostSteps; ++step) {
        session.Pass(SettleTime);
        if (TakeWayOut(session) || !CombatManager::Instance) continue;

        if (LevelResult::OnScreen()) {
            if (!player.LeaveEndScreen()) return false;
        } else if (CombatManager::Instance->IsCombatRunning) {
            if (!player.PlayNight()) return false;
        } else if (player.PlayDay()) {
            return player.PlayNight();
        } else if (!LevelResult::OnScreen()) {
            return false;
        }
    }
    return false;
}

}  // namespace Telvaro
