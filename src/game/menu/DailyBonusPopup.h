#pragma once

#include <string_view>
#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class DailyBonusCard;

/// A card for each of the first days of play; that of a day that has come can be claimed once.
class DailyBonusPopup : public UiPanel {
public:
    static constexpr std::string_view BonusPopupShowTime = "daily_bonus_popup_showtime";

    /// By day, from 0.
    std::vector<DailyBonusCard*> m_DailyBonusCards;
    /// Marks today's card, and carries a `BlinkUI`.
    RectNode* m_FocusImage = nullptr;
    RectNode* m_TomorrowItemImage = nullptr;
    Button* m_CloseButton = nullptr;

    void Show(bool animate) override;
    /// Brings the cards and markers up to date, and counts as a showing.
    void SyncUi();

private:
    void OnFirstFrame() override;
    void Mark(int day, RectNode& marker, Vec2 position);
};

}  // namespace Telvaro
