/*
 * Fills the gear cards found below this node from the database, in order, and lights up those the
 * player can afford. Each visit to the menu gives the same prices, as the generator is seeded with
 * the category.
 */
#include "game/menu/GearList.h"

#include "engine/services/Log.h"
#include "game/data/GearDb.h"
#include "game/foundation/Currency.h"
#include "game/menu/GearUpgradeCard.h"

namespace Telvaro {

std::vector<const GearDataSo*> GearList::Gears() const {
    // A copy, so that filtering leaves the database whole.
    std::vector<const GearDataSo*> gears = m_GearDb->AllGears;
    std::erase_if(gears, [this](const GearDataSo* gear) { return gear->GearCategory != m_Category; });
    return gears;
}

void GearList::Fill() {
    constexpr int LowestPrice = 50;
    constexpr int HighestPrice = 200;
    m_UpgradeCards = GetNode().GetAllInChildren<GearUpgradeCard>();
    const std::vector<const GearDataSo*> gears = Gears();
    Engine::Log::Info("{}", gears.size());
    // The same on every visit to the menu.
    Engine::RandomStream prices(static_cast<std::uint64_t>(m_Category));

    for (std::size_t i = 0; i < m_UpgradeCards.size(); ++i) {
        GearUpgradeCard& card = *m_UpgradeCards[i];
        if (i >= gears.size()) {
            card.Empty();
            continue;
        }
        // The upper end is exclusive, hence the + 1 that lets 200 come up. Setup also stores the
        // price that Cost() returns to the check below.
        card.Setup(gears[i]->GearName, gears[i]->GearIcon, prices.Range(LowestPrice, HighestPrice + 1));
        if (m_Currency->HasEnough(card.Cost())) {
            card.Focus();
        } else {
            card.Unfocus();
        }
    }
}

}  // namespace Telvaro
