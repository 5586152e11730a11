/*
 * Opens the level-up screen with a typed title and popping cards, and keeps the cards' price in
 * step with the picks. A card calls SyncUi once it is taken, and later Hide, which withdraws
 * pending ads before closing the panel.
 */
#include "game/prototype/screens/LevelUpUi.h"

#include <algorithm>

#include "engine/graphics/ParticleSystem.h"
#include "game/foundation/Helper.h"
#include "game/prototype/PlayerMono.h"
#include "game/prototype/screens/LevelUpCardUi.h"
#include "game/shell/AudioManager.h"
#include "game/shell/HapticManager.h"
#include "game/shell/widgets/EconomyButton.h"

namespace Telvaro {

void LevelUpUi::Show(bool animate) {
    AnimateIn();
    m_BackgroundParticle->Play();
    m_GetAllButton->GetNode().SetActive(false);
    AudioManager::Play(m_LevelUpUiSound);
    HapticManager::Play(2);
    UiPanel::Show(animate);
}

void LevelUpUi::Hide(bool animate) {
    if (PlayerMono::IsPlayerDead()) return;
    // An ad that answers once the screen has closed takes nothing.
    for (LevelUpCardUi* card : m_LevelUpCards) card->WithdrawAdPick();
    UiPanel::Hide(animate);
}

void LevelUpUi::SyncUi() {
    // One selected card is enough to end the free offer. Taken cards ignore the flag and keep
    // their done panel.
    const bool isFree = std::none_of(m_LevelUpCards.begin(), m_LevelUpCards.end(),
                                     [](const LevelUpCardUi* card) { return card->IsSelected; });
    for (LevelUpCardUi* card : m_LevelUpCards) card->ResetVisual(isFree);
}

void LevelUpUi::AnimateIn() {
    constexpr float TypingTime = 0.75f;
    constexpr float PopTimes[] = {0.2f, 0.25f, 0.3f};

    // Comes before the scales are zeroed, since the old intro's tweens would otherwise go on
    // growing the cards.
    _sequence.Complete();
    for (LevelUpCardUi* card : m_LevelUpCards) card->GetNode().SetScale(0);

    _sequence = NewSequence().Then(Helper::AnimateText(*m_TitleText, TypingTime));
    for (std::size_t i = 0; i < std::min(std::size(PopTimes), m_LevelUpCards.size()); ++i) {
        // The cards start together when the title's time is up and finish in turn, at 0.95, 1 and
        // 1.05 seconds. A fourth card would stay at scale zero.
        _sequence.At(TypingTime, Tween::Scale(m_LevelUpCards[i]->GetNode(), 1, PopTimes[i]));
    }
    _sequence.Then(Helper::DoPopToDefaultScale(m_GetAllButton->GetNode()));
}

}  // namespace Telvaro
