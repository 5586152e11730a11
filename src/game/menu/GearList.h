#pragma once

#include <vector>

#include "game/data/GearType.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;
class GearUpgradeCard;
struct GearDataSo;
struct GearDb;

/// The cards of one category of gear.
class GearList : public Component {
public:
    GearCategory m_Category = GearCategory::Weapon;
    const GearDb* m_GearDb = nullptr;
    const Currency* m_Currency = nullptr;
    std::vector<GearUpgradeCard*> m_UpgradeCards;

    /// In the database's order.
    std::vector<const GearDataSo*> Gears() const;
    /// Authoring: gives each card below it a gear and a random price, and leaves the rest empty.
    void Fill();
};

}  // namespace Telvaro
