#pragma once

#include <string>
#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Shows one gear and its price, as affordable or not, or else an empty place.
class GearUpgradeCard : public Component {
public:
    Node* m_Focus = nullptr;
    Node* m_Unfocus = nullptr;
    Node* m_Empty = nullptr;
    /// Side by side: one of each for every look that shows the gear.
    std::vector<Image*> m_MainImage;
    std::vector<Label*> m_GearName;
    std::vector<Label*> m_Cost;

    int Cost() const { return _cost; }
    void Setup(const std::string& gearName, const Sprite* image, int cost);
    void Focus() { ShowLook(m_Focus); }
    void Unfocus() { ShowLook(m_Unfocus); }
    void Empty() { ShowLook(m_Empty); }

private:
    void ShowLook(const Node* look);

    int _cost = 0;
};

}  // namespace Telvaro
