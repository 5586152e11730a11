/*
 * Runs the chain of permanent upgrades around a single index: cards before it are bought, the one
 * at it is on offer, and those after it are locked. The index is loaded and clamped on creation
 * and moves on with each purchase. A change of balance then offers the current card afresh, after
 * a delay.
 */
#include "game/menu/PermaUpgradeUi.h"

#include <algorithm>

#include "engine/services/Store.h"
#include "engine/ui/Button.h"
#include "game/foundation/Currency.h"
#include "game/foundation/SaveKeys.h"
#include "game/menu/BottomBarUI.h"
#include "game/menu/PermaUpgradeCard.h"

namespace Telvaro {
namespace {

void Offer(PermaUpgradeCard& card, int balance, bool animate) {
    if (balance < card.Cost()) {
        card.SetUnlocked(animate);
    } else {
        card.SetCanBeBought(animate);
    }
}

}  // namespace

void PermaUpgradeUi::TryToBuyNextUpgrade() {
    PermaUpgradeCard* card = CurrentCard();
    // Checked again here, since the balance may have changed since the card was made clickable.
    if (!card || !m_Currency->HasEnough(card->Cost())) return;
    card->SetBought(true);
    // The index moves on before the money is taken, so that a balance update set off by the
    // deduction finds the next card as the current one.
    Engine::GetStore().SetInt(SaveKeys::LastPermaUpgradeIndex, ++_currentIndex);
    m_Currency->DeductFromAccount(card->Cost());
}

PermaUpgradeCard* PermaUpgradeUi::CurrentCard() const {
    return _currentIndex < std::ssize(m_Cards) ? m_Cards[_currentIndex] : nullptr;
}

void PermaUpgradeUi::OnCreate() {
    const int count = static_cast<int>(m_Cards.size());
    const int stored = Engine::GetStore().GetInt(SaveKeys::LastPermaUpgradeIndex, m_CurrentUnlockedIndex);
    // A save may not fit the list: with 10 cards, a stored 12 becomes 10, which means all are
    // bought and no card is current.
    _currentIndex = std::clamp(stored, 0, count);
    for (int i = 0; i < _currentIndex; ++i) m_Cards[i]->SetBought(false);
    for (int i = _currentIndex; i < count; ++i) m_Cards[i]->SetLocked();
    // The loop above has locked the current card too, and this gives it its proper look.
    if (PermaUpgradeCard* card = CurrentCard()) Offer(*card, m_Currency->CurrencyInAccount(), false);
}

void PermaUpgradeUi::OnFirstFrame() {
    m_BackButton->OnClick.Clear();
    m_BackButton->OnClick.Subscribe(this, [] { BottomBarUI::Instance->BarClick(BottomBarUI::BATTLE_ID); });
    m_Currency->CurrencyInAccountUpdated.Subscribe(this, &PermaUpgradeUi::OnCurrencyUpdated);
}

void PermaUpgradeUi::OnCurrencyUpdated(int /*previous*/, int current) {
    PermaUpgradeCard* card = CurrentCard();
    if (!card) return;
    // The wait is as long as a bought card's slider takes to fill. The balance is the one reported
    // by this update.
    Delay(1, [this, card, current] {
        // It may have been bought in the meantime.
        if (card == CurrentCard()) Offer(*card, current, true);
    });
}

}  // namespace Telvaro
