/*
 * Reads the outcome of a level from its two end screens, and the night from the wave index.
 */
#include "playtest/session/LevelResult.h"

#include <fmt/core.h>

#include "game/level/flow/GameManager.h"
#include "game/level/flow/ProgressionManager.h"
#include "game/level/screens/GameOverUi.h"
#include "game/level/screens/LevelCompleteUI.h"

namespace Telvaro {

std::optional<LevelResult> LevelResult::OnScreen() {
    const GameManager* game = GameManager::Instance;
    if (!game) return std::nullopt;
    // If both screens are up, the level counts as won.
    const bool won = game->m_levelCompleteUI->IsShown();
    if (!won && !game->m_GameOverUi->IsShown()) return std::nullopt;
    // The index counts from 0: index 6 is night 7.
    return LevelResult{won, ProgressionManager::Instance->GetWaveIndex() + 1};
}

std::string LevelResult::Text() const {
    return fmt::format("{} night {}", Won ? "won" : "lost", Night);
}

}  // namespace Telvaro
