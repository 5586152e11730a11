/*
 * Adds up the costs of the upgrades from the stored index on until the balance no longer covers
 * them, and shows how many fitted.
 */
#include "game/menu/PowerupUiNotif.h"

#include <algorithm>
#include <cstdint>

#include "engine/graphics/Label.h"
#include "engine/services/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/Currency.h"
#include "game/foundation/SaveKeys.h"

namespace Telvaro {

void PowerupUiNotif::ShowNotificationIfNeeded() {
    const int start = std::max(0, Engine::GetStore().GetInt(SaveKeys::LastPermaUpgradeIndex));
    int count = 0;
    std::int64_t sum = 0;
    for (int i = start; i < std::ssize(m_Upgrades); ++i, ++count) {
        sum += m_Upgrades[i].Cost;
        // Leaves before the count goes up. With a balance of 250 and costs of 100 each, the sums
        // are 100, 200 and 300, so the badge shows 2.
        if (m_Currency->CurrencyInAccount() < sum) break;
    }
    m_NotifText->m_Text = std::to_string(count);
    m_Visibility->m_Alpha = count > 0 ? 1 : 0;
}

}  // namespace Telvaro
