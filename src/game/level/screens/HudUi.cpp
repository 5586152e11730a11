/*
 * Shows the base's health, the enemies left and the coins. The first frame writes the opening
 * health and coins and subscribes to the events that drive later updates. A change in play goes
 * through AnimateValue, which replaces that figure's running sequence with a new count and swell.
 * Each figure has its own sequence, so one does not cut another short.
 */
#include "game/level/screens/HudUi.h"

#include "engine/graphics/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectNode.h"
#include "game/foundation/Currency.h"
#include "game/foundation/Helper.h"
#include "game/level/battle/EnemyController.h"
#include "game/level/battle/Health.h"
#include "game/level/flow/CombatManager.h"
#include "game/shell/HapticManager.h"

namespace Telvaro {

namespace {

/// The length of a count, and of each half of a swell.
constexpr float Beat = 0.3f;

}  // namespace

void HudUi::OnFirstFrame() {
    CombatManager& combat = *CombatManager::Instance;
    _playerHp = combat.PlayerHp;
    // Without animation the starting value of 0 is ignored and the text is set directly.
    UpdateText(0, _playerHp->CurrentHealth(), HealthFigure(), false);
    UpdateText(0, m_CoinCurrency->CurrencyInAccount(), CoinFigure(), false);

    _playerHp->OnHealthChange.Subscribe(this, &HudUi::OnHealthChange);
    combat.OnCombatStart.Subscribe(this, &HudUi::OnCombatStart);
    combat.OnCharacterDiminish.Subscribe(this, &HudUi::OnCharacterDeath);
    m_CoinCurrency->CurrencyInAccountUpdated.Subscribe(this, &HudUi::OnCurrencyChanged);
    m_CoinCurrency->OnNotEnoughCurrency.Subscribe(this, &HudUi::OnNotEnoughCurrency);
}

void HudUi::ToggleInfoState(bool show) {
    const auto fade = [show](CanvasGroup* group) { Tween::Alpha(*group, show ? 1 : 0, 0.5f); };
    fade(m_HealthAlpha);
    fade(m_CountAlpha);
    for (CanvasGroup* button : m_SpecialCharacterButtons) fade(button);
}

void HudUi::OnHealthChange(int previous, int current) {
    // Only a loss is counted down and felt; a rise leaves the text as it is.
    if (current >= previous) return;
    AnimateValue(_hpSequence, previous, current, HealthFigure(), Colors::Red);
    HapticManager::Play(1);
}

void HudUi::OnCombatStart() {
    UpdateText(0, EnemyController::Instance->CurrentWaveEnemyCount, CountFigure(), false);
}

void HudUi::OnCharacterDeath(bool isPlayer) {
    if (isPlayer) return;
    // CombatManager counts the death before it raises the event, so the figure shown until now is
    // one higher. With 10 enemies and 3 gone, it counts from 8 to 7.
    const int left = EnemyController::Instance->CurrentWaveEnemyCount - CombatManager::Instance->TotalEnemyDeathInWave;
    AnimateValue(_enemySequence, left + 1, left, CountFigure(), {});
}

void HudUi::OnCurrencyChanged(int previous, int current) {
    ShowCoins();
    // A gain flashes yellow; spending swells without a flash.
    const auto flash = previous < current ? std::optional(Colors::Yellow) : std::nullopt;
    AnimateValue(_coinSequence, previous, current, CoinFigure(), flash);
}

void HudUi::ShowCoins() {
    // Starting afresh keeps the coins in view for the full 3 seconds after the latest change.
    _coinShowSeq.Stop();
    _coinShowSeq =
        NewSequence().Then(Tween::Alpha(*m_CoinAlpha, 1, 0.25f)).Wait(3).Then(Tween::Alpha(*m_CoinAlpha, 0, 0.25f));
}

void HudUi::OnNotEnoughCurrency() {
    // Further refusals are ignored while the red swell is still running, so quick presses do not
    // stack.
    if (!_notEnoughCoinSequence.IsAlive()) _notEnoughCoinSequence = Swell(NewSequence(), CoinFigure(), Colors::Red);
}

void HudUi::AnimateValue(Sequence& running, int from, int to, Figure figure, std::optional<Color> flash) {
    running.Stop();
    // A flash that was cut short would otherwise leave its colour behind.
    if (!flash) figure.Text.m_Color = Colors::White;
    running = Swell(Sequence::Create(figure.Text).Call([=] { UpdateText(from, to, figure, true); }), figure, flash);
}

Sequence HudUi::Swell(Sequence sequence, Figure figure, std::optional<Color> flash) {
    // With runs alongside the step added before it, so each tint keeps pace with its scaling. The
    // swell takes two beats, 0.6 seconds, and ends at scale 1, with white text if it flashed.
    sequence.Then(Tween::Scale(figure.Rect, 1.5f, Beat));
    if (flash) sequence.With(Tween::Tint(figure.Text, *flash, Beat));
    sequence.Then(Tween::Scale(figure.Rect, 1, Beat));
    if (flash) sequence.With(Tween::Tint(figure.Text, Colors::White, Beat));
    return sequence;
}

void HudUi::UpdateText(int from, int to, Figure figure, bool animate) {
    if (animate) {
        Helper::AnimateNumberForText(figure.Text, from, to, Beat);
        // Waits for the count to run its length, so that the layout fits the final number.
        Tween::Delay(figure.Layout, Beat, [figure] { figure.Layout.RebuildLayout(); });
    } else {
        figure.Text.m_Text = std::to_string(to);
        figure.Layout.RebuildLayout();
    }
}

}  // namespace Telvaro
