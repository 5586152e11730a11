#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Counts waves from 1 to 10.
class WaveManager : public Component {
public:
    int currentWave = 0;
    int totalWaves = 0;

    /// With the current wave and the total.
    Event<int, int> WaveUpdated;

    void NextWave();

private:
    void OnFirstFrame() override;
};

}  // namespace Telvaro
