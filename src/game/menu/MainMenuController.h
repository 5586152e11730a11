#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class GearUpgradeUi;
class MainUi;
class PermaUpgradeUi;

/// Switches between the screens of the menu's tabs.
class MainMenuController : public Component {
public:
    MainUi* m_MainUi = nullptr;
    PermaUpgradeUi* m_PermaUi = nullptr;
    GearUpgradeUi* m_GearUi = nullptr;

    void OnShopClick();
    void OnPermaUpgradeClick();
    void OnBattleClick();
    void OnGearUpgradeClick();
    /// This tab has no screen.
    void OnSpecialUpgradeClick() { LeaveTab(); }

private:
    void OnFirstFrame() override;
    void LeaveTab();
};

}  // namespace Telvaro
