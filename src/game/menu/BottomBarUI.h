#pragma once

#include <vector>

#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class MainMenuController;
class MenuButton;

/// The menu's row of tabs, of which one is chosen at a time.
class BottomBarUI : public UiPanel {
public:
    static constexpr int SHOP_ID = 0;
    static constexpr int PERMA_UPGRADE_ID = 1;
    static constexpr int BATTLE_ID = 2;
    static constexpr int GEAR_UPGRADE_ID = 3;
    static constexpr int SPECIAL_UPGRADE_ID = 4;

    static inline Ref<BottomBarUI> Instance;

    /// By id.
    std::vector<MenuButton*> m_BottomButtons;
    /// Without one, choosing a tab only moves the selection.
    MainMenuController* m_MenuController = nullptr;

    void BarClick(int id);
    void BackToPreviousUi();
    int SelectedId() const { return _currentlySelectedId; }

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { BarClick(BATTLE_ID); }
    void OpenTab(int id);

    int _currentlySelectedId = -1;
    int _previouslySelectedId = -1;
};

}  // namespace Telvaro
