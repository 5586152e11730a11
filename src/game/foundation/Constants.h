#pragma once

#include <string_view>

/// The game's fixed numbers.
namespace Telvaro::Constants {

inline constexpr int ANALYTICS_SCENE_INDEX = 0;
inline constexpr int SPLASH_SCENE_INDEX = 1;
inline constexpr int MAIN_MENU_SCENE_INDEX = 2;
inline constexpr int GAMEPLAY_SCENE_INDEX = 3;

/// How far from the centre units leave the field.
inline constexpr float CharacterMoveBoundXAbs = 1.75f;
/// How far from the centre units still search and fight.
inline constexpr float CharacterBrainBoundXAbs = 1.25f;
inline constexpr float BRAIN_SEARCH_DELAY = 1;
inline constexpr float ENEMY_TARGET_SEARCH_RANGE = 1.15f;

/// What stands for a value, and for a cooldown, in a description.
inline constexpr std::string_view ValueMarkup = "_value_";
inline constexpr std::string_view CooldownMarkup = "_cd_";

/// The squared length above which touch input counts as a touch.
inline constexpr float InputThreshold = 0.25f;
inline constexpr int BASE_GEM_BOOST_ALL = 100;

inline constexpr int CATCH_RADIUS_MULTIPLY_DURATION = 1;
inline constexpr float GAME_OVER_LINE_Z = 2.75f;
inline constexpr float BASE_START_LINE_Z = 15;
inline constexpr float BASE_SNAKE_LINE_Z = 32;
inline constexpr float VISIBILITY_RANGE = 35;
inline constexpr float BASE_Y_POS = 1;
inline constexpr float BASE_ENEMY_SCALE = 3;
inline constexpr float BULLET_SPEED = 5;
inline constexpr float PROJECTILE_RANGE = 25;

}  // namespace Telvaro::Constants

namespace Telvaro::UtilConstants {

inline constexpr float BORDER_MOVEMENT_THRESHOLD = 0.05f;

}  // namespace Telvaro::UtilConstants
