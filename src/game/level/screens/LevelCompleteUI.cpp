/*
 * Runs the screen of a won level, whose claim button pops up from scale zero and leaves for the
 * main menu by way of an interstitial. Showing the screen also records the win and clears the
 * stored try count.
 */
#include "game/level/screens/LevelCompleteUI.h"

#include <utility>

#include "engine/services/Store.h"
#include "engine/ui/Button.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/Stored.h"
#include "game/shell/AdManager.h"
#include "game/shell/AnalyticsManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/SceneLoader.h"

namespace Telvaro {

void LevelCompleteUI::OnCreate() {
    m_ClaimButton->OnClick.Subscribe(this, &LevelCompleteUI::OnContinueClick);
    m_ClaimButton->GetNode().SetScale(0);
}

void LevelCompleteUI::Show(bool animate) {
    RecordCompletion();
    Engine::GetStore().SetInt(SaveKeys::CurrentLevelTryCount, 0);
    Tween::Scale(m_ClaimButton->GetNode(), 1, 0.5f).From(0.f).Eased(Ease::OutBack);
    UiPanel::Show(animate);
}

void LevelCompleteUI::RecordCompletion() {
    // The exchange sets the flag and hands back its old value, so Show can follow an earlier
    // direct call without raising the level number twice.
    if (std::exchange(_isRecorded, true)) return;
    AnalyticsManager::LevelComplete();
    Stored::RaiseLevelNumber();
}

void LevelCompleteUI::OnContinueClick() {
    AdManager::Instance().ShowInterstitialAd(AdIds::none, [] {
        HapticManager::Play(1);
        SceneLoader::Instance().LoadMainMenu();
    });
}

}  // namespace Telvaro
