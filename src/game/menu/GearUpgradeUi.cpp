/*
 * Switches between the gear lists by putting away the old button and list before bringing up the
 * new, with one index shared by both arrays.
 */
#include "game/menu/GearUpgradeUi.h"

#include "game/menu/GearList.h"
#include "game/menu/TabMenuButton.h"

namespace Telvaro {

void GearUpgradeUi::SelectTab(int id) {
    // Choosing the open tab again changes nothing. Any other id must be from 0 to 2, as it indexes
    // both arrays.
    if (id == _currentlySelected) return;
    m_TabButtons[_currentlySelected]->Unselect();
    m_GearLists[_currentlySelected]->GetNode().SetActive(false);
    _currentlySelected = id;
    m_TabButtons[id]->Select();
    m_GearLists[id]->GetNode().SetActive(true);
}

void GearUpgradeUi::OnCreate() {
    m_TabButtons[WEAPONS]->Select();
    m_TabButtons[SHIELDS]->Unselect();
    m_TabButtons[HELMETS]->Unselect();
}

}  // namespace Telvaro
