#pragma once

#include "game/foundation/SingletonPersistent.h"

namespace Telvaro {

/// Gives short vibrations, if the player wants them. The stored setting applies once a scene has held one of these.
class HapticManager : public SingletonPersistent<HapticManager> {
public:
    static constexpr const char* ClassName = "HapticManager";

    static void ModifySetting(bool flag);
    /// Up to 1 is a short pulse, 2 a long one and 3 a double one; there is nothing stronger.
    static void Play(int strength);
    /// Whatever the setting.
    static void VibrateFor(int ms);

private:
    friend void ResetStatics();

    void OnFirstFrame() override;

    static inline bool _isEnabled = false;
};

}  // namespace Telvaro
