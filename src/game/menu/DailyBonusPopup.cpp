/*
 * Lays out the daily bonus cards by retention day and opens the popup by itself at most about once
 * a day. Showing it runs the sync first, which stores the present time; the first frame of a later
 * visit reads that time back to decide whether to open again.
 */
#include "game/menu/DailyBonusPopup.h"

#include "engine/ui/Button.h"
#include "game/foundation/Stored.h"
#include "game/menu/DailyBonusCard.h"
#include "game/shell/SystemRoot.h"
#include "game/shell/widgets/BlinkUI.h"

namespace Telvaro {

void DailyBonusPopup::Show(bool animate) {
    SyncUi();
    UiPanel::Show(animate);
}

void DailyBonusPopup::SyncUi() {
    Stored::SetDateToNow(BonusPopupShowTime);
    m_FocusImage->SetActive(false);
    m_TomorrowItemImage->SetActive(false);

    const int today = SystemRoot::GetRetentionDay();
    // With no cards this is -1, so the loop and both markers below are skipped.
    const int lastDay = static_cast<int>(m_DailyBonusCards.size()) - 1;
    for (int day = 0; day <= lastDay; ++day) {
        DailyBonusCard& card = *m_DailyBonusCards[day];
        card.Init();
        if (day > today) {
            card.Lock();
        } else {
            card.Unlock();
        }
        card.ResetCard();
    }

    // The clock has been set back to before the first launch.
    if (today < 0) return;
    // The last card gets neither marker. Of 7 cards, days 0 to 4 mark today and tomorrow, day 5
    // marks today alone, and day 6 marks nothing.
    if (today < lastDay) {
        Mark(today, *m_FocusImage, {0, 0});
        BlinkUI& blink = *m_FocusImage->Get<BlinkUI>();
        if (m_DailyBonusCards[today]->IsClaimed()) {
            blink.Stop();
        } else {
            blink.Blink();
        }
    }
    if (today < lastDay - 1) Mark(today + 1, *m_TomorrowItemImage, {0, 25});
}

void DailyBonusPopup::OnFirstFrame() {
    constexpr int LevelThatOpensIt = 9;
    m_CloseButton->OnClick.Subscribe(this, [this] { Hide(true); });
    const auto sinceShown = Stored::TimeSince(BonusPopupShowTime);
    // No stored time counts as not shown yet, and goes on to the level check.
    if (sinceShown && sinceShown->TotalDays() < 1) return;
    if (Stored::LevelNumber() == LevelThatOpensIt) Show(true);
}

void DailyBonusPopup::Mark(int day, RectNode& marker, Vec2 position) {
    marker.SetActive(true);
    marker.SetParent(m_DailyBonusCards[day]->GetNode());
    marker.SetAnchoredPosition(position);
}

}  // namespace Telvaro
