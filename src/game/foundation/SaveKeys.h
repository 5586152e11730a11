#pragma once

#include <string_view>

/// The names under which progress is stored. A key that only one class uses is that class's own.
namespace Telvaro::SaveKeys {

inline constexpr std::string_view CurrentLevelNumber = "curr_lvl_num";
inline constexpr std::string_view CurrentLevelTryCount = "curr_lvl_try_count";
inline constexpr std::string_view HighestWaveIndex = "highest_wave_index";
inline constexpr std::string_view AudioSettings = "audio_setting";
inline constexpr std::string_view HapticSettings = "haptic_setting";
inline constexpr std::string_view GrimholtRevealed = "grimholt_revealed";
inline constexpr std::string_view VorstagRevealed = "vorstag_revealed";
inline constexpr std::string_view LastPermaUpgradeIndex = "last_perma_up_index";

// Reserved: nothing is stored under these.
inline constexpr std::string_view CurrentWorldIndex = "curr_world_index";
inline constexpr std::string_view FirstTimeUpgradeUi = "first_time_upgrade";
inline constexpr std::string_view CannonLevel = "cannon_level";
inline constexpr std::string_view CurrentLeagueIndex = "current_league_index";
inline constexpr std::string_view PlayerRankNumber = "player_rank_number";
inline constexpr std::string_view NewPlayerRankNumber = "new_player_rank_number";

}  // namespace Telvaro::SaveKeys
