#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class StatData;

/// Makes the player shoot at its fire rate.
class PlayerAttack : public Component {
public:
    /// In shots per second.
    StatData* m_FireRate = nullptr;

    /// Call it when the stat has changed.
    void UpgradeFireRate();

private:
    void OnCreate() override { UpgradeFireRate(); }
    void OnFrame() override;

    float _shootTimer = 0;
    float _shootInterval = 0;
};

}  // namespace Telvaro
