/*
 * Lists the name of each upgrade kind; the unused argument only picks the overload by type.
 */
#include "game/data/PermaUpgradeData.h"

namespace Telvaro {

std::span<const EnumName<PermaUpgradeType>> NamesOf(PermaUpgradeType) {
    static constexpr EnumName<PermaUpgradeType> Names[] = {
        {PermaUpgradeType::Health, "Health"},
        {PermaUpgradeType::Damage, "Damage"},
    };
    return Names;
}

}  // namespace Telvaro
