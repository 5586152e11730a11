/*
 * Pairs each ad placement with the text that stands for it in names and keys.
 */
#include "game/data/AdIds.h"

namespace Telvaro {

// Only the argument's type matters, to pick the overload; its value is ignored.
std::span<const EnumName<AdIds>> NamesOf(AdIds) {
    // Static, so that the returned span outlives the call. A new placement needs its own row here,
    // as the compiler asks for none.
    static constexpr EnumName<AdIds> Names[] = {
        {AdIds::none, "none"},
        {AdIds::rv_roulette, "rv_roulette"},
        {AdIds::rv_free_gem_pack_1, "rv_free_gem_pack_1"},
        {AdIds::rv_free_gem_pack_2, "rv_free_gem_pack_2"},
        {AdIds::rv_free_gold_pack_1, "rv_free_gold_pack_1"},
        {AdIds::rv_free_gold_pack_2, "rv_free_gold_pack_2"},
        {AdIds::rv_defensive_btn, "rv_defensive_btn"},
        {AdIds::rv_offensive_btn, "rv_offensive_btn"},
        {AdIds::rv_free_powerup_boost, "rv_free_powerup_boost"},
        {AdIds::rv_spin_popup, "rv_spin_popup"},
        {AdIds::rv_reroll_ability, "rv_reroll_ability"},
        {AdIds::is_level_end, "is_level_end"},
        {AdIds::is_level_complete, "is_level_complete"},
        {AdIds::banner_ad, "banner_ad"},
    };
    return Names;
}

}  // namespace Telvaro
