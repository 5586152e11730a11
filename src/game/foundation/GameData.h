#pragma once

#include "game/foundation/Constants.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// The state of the run that belongs to no scene.
struct GameData {
    static inline Vec2 TouchInput;
    static inline bool IsPaused = false;
    static inline bool IsLevelFinished = false;
    static inline int KillCount = 0;
    static inline float ScaledGameTime = 0;
    static inline int EnemyCount = 0;

    static bool IsTouching() { return Engine::SquaredLength(TouchInput) > Constants::InputThreshold; }

    /// Leaves the touch input as it is.
    static void ResetValues() {
        EnemyCount = KillCount = 0;
        IsPaused = IsLevelFinished = false;
        ScaledGameTime = 0;
    }
};

}  // namespace Telvaro
