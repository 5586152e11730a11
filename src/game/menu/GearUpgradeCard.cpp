/*
 * Writes a gear's name, icon and price into every look of the card, then switches between the
 * looks without writing them again.
 */
#include "game/menu/GearUpgradeCard.h"

#include "engine/graphics/Label.h"
#include "engine/ui/Image.h"

namespace Telvaro {

void GearUpgradeCard::Setup(const std::string& gearName, const Sprite* image, int cost) {
    // The image list sets the count, so the other two lists must be at least as long.
    for (std::size_t i = 0; i < m_MainImage.size(); ++i) {
        m_MainImage[i]->m_Sprite = image;
        m_GearName[i]->m_Text = gearName;
        m_Cost[i]->m_Text = std::to_string(cost);
    }
    _cost = cost;
}

void GearUpgradeCard::ShowLook(const Node* look) {
    for (Node* each : {m_Focus, m_Unfocus, m_Empty}) each->SetActive(each == look);
}

}  // namespace Telvaro
