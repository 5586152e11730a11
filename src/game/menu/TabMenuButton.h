/*
 * A click does not change how the tab looks by itself; Select and Unselect do that, each leaving
 * one of the two nodes active.
 */
#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class GearUpgradeUi;

/// Chooses one of the gear tab's lists.
class TabMenuButton : public Component {
public:
    int m_Id = 0;
    Node* m_Selected = nullptr;
    Node* m_Unselected = nullptr;
    Button* m_Button = nullptr;
    GearUpgradeUi* m_GearUpgradeUi = nullptr;

    void Select() { ShowAs(true); }
    void Unselect() { ShowAs(false); }

private:
    void OnFirstFrame() override;
    void ShowAs(bool selected);
};

}  // namespace Telvaro
