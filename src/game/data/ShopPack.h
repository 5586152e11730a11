#pragma once

#include <string>

#include "game/data/AdIds.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Currency;

/// What one card of the shop offers.
struct ShopPack {
    AdIds Placement = AdIds::none;
    std::string Name;
    const Sprite* Picture = nullptr;
    Telvaro::Currency* Currency = nullptr;
    int Amount = 0;
    int CooldownInMinutes = 2;
    /// Otherwise it is free.
    bool NeedsAd = false;
};

}  // namespace Telvaro
