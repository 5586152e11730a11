#pragma once

#include <array>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class GearList;
class TabMenuButton;

/// The gear tab: a list each of weapons, shields and helmets, of which one shows at a time.
class GearUpgradeUi : public UiPanel {
public:
    static constexpr int WEAPONS = 0;
    static constexpr int SHIELDS = 1;
    static constexpr int HELMETS = 2;

    /// Both by id. The scene starts with only the first list active.
    std::array<TabMenuButton*, 3> m_TabButtons{};
    std::array<GearList*, 3> m_GearLists{};

    void SelectTab(int id);

private:
    void OnCreate() override;

    int _currentlySelected = WEAPONS;
};

}  // namespace Telvaro
