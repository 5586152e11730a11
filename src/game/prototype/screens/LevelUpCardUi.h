#pragma once

#include <string>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class BlinkUI;
class ButtonPlus;
class HoverUI;
class LevelUpUi;
struct PowerupData;

/// One card of the level-up screen above it. Taking it closes the screen and changes no stat.
class LevelUpCardUi : public Component {
public:
    Button* m_FreeButton = nullptr;
    ButtonPlus* m_AdButton = nullptr;
    std::string m_BoostConfirmSound;
    CanvasGroup* m_CardVisibility = nullptr;
    Label* m_Title = nullptr;
    Label* m_DetailsText = nullptr;
    Image* m_MainIcon = nullptr;
    Image* m_StarImage = nullptr;
    HoverUI* m_CardHover = nullptr;
    Node* m_DonePanel = nullptr;
    /// Kept hidden.
    std::vector<BlinkUI*> m_Stars;

    // Accepted, but without effect.
    int m_CardId = 0;
    Image* m_TitleBackground = nullptr;
    const Sprite* m_AttackBackground = nullptr;
    const Sprite* m_DefenseBackground = nullptr;
    Color m_DisabledColor;
    Color m_EnabledColor;

    bool IsSelected = false;

    /// Offers the power-up for free.
    void InitCard(const PowerupData* data, bool isDefensive);
    void ResetVisual(bool isFree);
    void ConfirmPowerup();
    /// The ad that the card waits for, if any, takes nothing when it answers, and the card can be picked again.
    void WithdrawAdPick();
    const PowerupData* GetPowerupData() const { return _powerupData; }

private:
    void OnFirstFrame() override;

    LevelUpUi& Screen() const;
    void PickForFree();
    void PickForAd();
    void Punch();
    void CloseScreen();

    const PowerupData* _powerupData = nullptr;
    Sequence _completeSequence;
    bool _inputBlocked = false;
};

}  // namespace Telvaro
