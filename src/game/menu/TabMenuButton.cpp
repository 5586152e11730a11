/*
 * Passes a click on the button to the gear screen together with this tab's id, and swaps two nodes
 * to show whether the tab is chosen.
 */
#include "game/menu/TabMenuButton.h"

#include "engine/ui/Button.h"
#include "game/menu/GearUpgradeUi.h"

namespace Telvaro {

void TabMenuButton::OnFirstFrame() {
    m_Button->OnClick.Clear();
    m_Button->OnClick.Subscribe(this, [this] { m_GearUpgradeUi->SelectTab(m_Id); });
}

void TabMenuButton::ShowAs(bool selected) {
    m_Selected->SetActive(selected);
    m_Unselected->SetActive(!selected);
}

}  // namespace Telvaro
