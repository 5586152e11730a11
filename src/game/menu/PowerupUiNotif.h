#pragma once

#include <vector>

#include "game/data/PermaUpgradeData.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A badge that counts how many of the upgrades still on offer the player could buy, one after another.
class PowerupUiNotif : public Component {
public:
    std::vector<PermaUpgradeData> m_Upgrades;
    const Currency* m_Currency = nullptr;
    Label* m_NotifText = nullptr;
    CanvasGroup* m_Visibility = nullptr;

    void ShowNotificationIfNeeded();

private:
    void OnEnable() override { ShowNotificationIfNeeded(); }
};

}  // namespace Telvaro
