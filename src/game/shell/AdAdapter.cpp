/*
 * Sorts the placement names into three lists by prefix, clearing them first so that a repeated
 * call adds no duplicates; other names are skipped.
 */
#include "game/shell/AdAdapter.h"

namespace Telvaro {

void AdAdapter::InitializeIds() {
    RewardAdIds.clear();
    InterstitialAdIds.clear();
    BannerAdIds.clear();
    for (const auto& [id, name] : NamesOf(AdIds{})) {
        if (name.starts_with("rv_")) RewardAdIds.emplace_back(name);
        if (name.starts_with("int_")) InterstitialAdIds.emplace_back(name);
        if (name.starts_with("banner_")) BannerAdIds.emplace_back(name);
    }
}

}  // namespace Telvaro
