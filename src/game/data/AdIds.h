#pragma once

#include <span>

#include "game/foundation/EnumNames.h"

namespace Telvaro {

/// The ad placements. Their names are part of analytics events and of the shop's save keys.
enum class AdIds {
    none,
    rv_roulette,
    rv_free_gem_pack_1,
    rv_free_gem_pack_2,
    rv_free_gold_pack_1,
    rv_free_gold_pack_2,
    rv_defensive_btn,
    rv_offensive_btn,
    rv_free_powerup_boost,
    rv_spin_popup,
    rv_reroll_ability,
    is_level_end,
    is_level_complete,
    banner_ad,
};

/// The kinds of ad.
enum class AdCategory { None, InterstitialAd, RewardAd, BannerAd };

std::span<const EnumName<AdIds>> NamesOf(AdIds);

}  // namespace Telvaro
