#pragma once

namespace Telvaro {

/// The numbers that every level shares.
struct LevelRules {
    static constexpr int DoorCount = 4;

    /// How many enemies may get past the fence.
    int BaseHealth = 0;
    /// The seconds between two soldiers from one door.
    float SpawnDelay = 0;
    /// In coins.
    int RerollCost = 0;
};

}  // namespace Telvaro
