#pragma once

#include <optional>
#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class Currency;
class Health;

/// Shows the base's health, the enemies left and the hero buttons by night, and the coins whenever they change.
class HudUi : public UiPanel {
public:
    // Each figure has a label, the rectangle that swells, the layout around them, and the group that fades.
    Currency* m_CoinCurrency = nullptr;
    Label* m_CoinText = nullptr;
    RectNode* m_CoinTextRect = nullptr;
    RectNode* m_CoinTextParent = nullptr;
    CanvasGroup* m_CoinAlpha = nullptr;

    Label* m_HealthText = nullptr;
    RectNode* m_HeathTextRect = nullptr;
    RectNode* m_HealthTextParent = nullptr;
    CanvasGroup* m_HealthAlpha = nullptr;

    Label* m_CountText = nullptr;
    RectNode* m_CountTextRect = nullptr;
    RectNode* m_CountTextParent = nullptr;
    CanvasGroup* m_CountAlpha = nullptr;

    std::vector<CanvasGroup*> m_SpecialCharacterButtons;

    /// Fades everything that belongs to the night in or out.
    void ToggleInfoState(bool show);

private:
    struct Figure {
        Label& Text;
        RectNode& Rect;
        RectNode& Layout;
    };

    void OnFirstFrame() override;

    void OnHealthChange(int previous, int current);
    void OnCombatStart();
    void OnCharacterDeath(bool isPlayer);
    void OnCurrencyChanged(int previous, int current);
    void OnNotEnoughCurrency();
    void ShowCoins();

    Figure CoinFigure() const { return {*m_CoinText, *m_CoinTextRect, *m_CoinTextParent}; }
    Figure HealthFigure() const { return {*m_HealthText, *m_HeathTextRect, *m_HealthTextParent}; }
    Figure CountFigure() const { return {*m_CountText, *m_CountTextRect, *m_CountTextParent}; }

    static void AnimateValue(Sequence& running, int from, int to, Figure figure, std::optional<Color> flash);
    static Sequence Swell(Sequence sequence, Figure figure, std::optional<Color> flash);
    static void UpdateText(int from, int to, Figure figure, bool animate);

    Sequence _hpSequence;
    Sequence _enemySequence;
    Sequence _coinSequence;
    Sequence _notEnoughCoinSequence;
    Health* _playerHp = nullptr;
    Sequence _coinShowSeq;
};

}  // namespace Telvaro
