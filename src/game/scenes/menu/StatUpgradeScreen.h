#pragma once

#include "game/foundation/Prelude.h"
#include "game/scenes/theme/Placement.h"

namespace Telvaro {

class PermaUpgradeSO;
class UpgradeCardUi;
class UpgradeStatUi;

/// The popup of all the stat ladders, without its badge.
UpgradeStatUi& AddStatUpgrades(Node& canvas);

/// 860 by 200. Its owner calls `Setup`, and `SyncButtonState` when the balance changes.
UpgradeCardUi& AddUpgradeCard(Node& parent, PermaUpgradeSO& ladder, Placement at = {});

}  // namespace Telvaro
