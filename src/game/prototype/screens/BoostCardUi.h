#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class ButtonPlus;
struct PowerupData;

/// One card of the boost screen above it. Taking it changes no stat.
class BoostCardUi : public Component {
public:
    Button* m_FreeButton = nullptr;
    ButtonPlus* m_FreeAdButton = nullptr;
    std::string m_BoostConfirmSound;
    Label* m_StatText = nullptr;
    Label* m_DetailsText = nullptr;
    Image* m_MainIcon = nullptr;
    /// Opens and closes the details panel.
    Button* m_DetailsButton = nullptr;
    Node* m_DetailsPanel = nullptr;
    Node* m_DonePanel = nullptr;

    bool IsSelected() const { return _isSelected; }

    /// Offers the boost for free.
    void InitCard(const PowerupData& boost);
    /// From now on it costs an ad, unless it is taken already.
    void ShowAdButton();
    void ConfirmPowerup();
    /// The ad that the card waits for, if any, takes nothing when it answers, and the card can be picked again.
    void WithdrawAdPick();

private:
    void OnFirstFrame() override;
    void PickForFree();
    void PickForAd();
    void Take();

    bool _isSelected = false;
    bool _inputBlocked = false;
};

}  // namespace Telvaro
