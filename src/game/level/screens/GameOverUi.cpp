/*
 * Works out the consolation when the screen opens, and pays it plain or multiplied; both ways meet
 * in PayAndLeave. The claim button goes straight to the menu instead.
 */
#include "game/level/screens/GameOverUi.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Label.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/foundation/Currency.h"
#include "game/foundation/GameData.h"
#include "game/foundation/Saturate.h"
#include "game/foundation/Stored.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/SceneLoader.h"

namespace Telvaro {

namespace {

/// Halves go to the even neighbour.
int Multiplied(int gold, float multiplier) {
    // At a multiplier of 1.5, 5 gold makes 7.5 and becomes 8, while 3 gold makes 4.5 and becomes
    // 4.
    return Saturate(std::llrint(static_cast<double>(gold) * multiplier));
}

}  // namespace

void GameOverUi::OnCreate() {
    m_ClaimButton->OnClick.Subscribe(this, &GameOverUi::OnContinueClick);
}

void GameOverUi::Show(bool animate) {
    // The count goes up before the amount is worked out, so this try already adds to the reward.
    Stored::RaiseTryCount();
    _currentGoldAmount = GetGoldAmount();
    Tween::Scale(m_ClaimButton->GetNode(), 1, 0.5f).Eased(Ease::OutBack);
    UiPanel::Show(animate);
}

int GameOverUi::GetGoldAmount() {
    const std::int64_t forTries = 20 * std::int64_t{Stored::TryCount(1)};
    // With 3 tries and 20 kills this gives 60 + 20 = 80. With 12 kills the second part would be 4,
    // so the floor of 5 applies and the sum is 65.
    return Saturate(forTries + std::max(2 * GameData::KillCount - 20, 5));
}

void GameOverUi::SyncRewardText(float multiplierValue) {
    m_GoldCountText->m_Text = std::to_string(Multiplied(GetGoldAmount(), multiplierValue));
}

void GameOverUi::OnRewardSuccess(float multiplier) {
    _currentGoldAmount = Multiplied(_currentGoldAmount, multiplier);
    AnalyticsManager::LevelFailed();
    PayAndLeave();
}

void GameOverUi::OnGetButtonClick() {
    PayAndLeave();
}

void GameOverUi::PayAndLeave() {
    // Leaving stops every delay, and would take the coins with it.
    m_ClaimButton->m_Interactable = false;
    m_Economoy->SetActive(true);
    m_CoinParticle->Play();
    Delay(m_MainMenuDelay / 2, [this] { m_CoinCurrency->AddToAccount(_currentGoldAmount); });
    Delay(m_MainMenuDelay, [] { SceneLoader::Instance().LoadMainMenu(); });
}

void GameOverUi::OnContinueClick() {
    SceneLoader::Instance().LoadMainMenu();
}

}  // namespace Telvaro
