#pragma once

#include "game/data/PowerupTypes.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class StatData;

/// The ring that shows the player's attack range, and flashes as it grows.
class AttackRangeVisual : public Component {
public:
    StatData* m_AttackRange = nullptr;
    Graphic* m_AttackRangeVisual = nullptr;
    /// The ring's scale for each unit of range.
    float m_BaseScale = 0.1f;
    Color m_NormalColor;
    Color m_ScaleUpColor;
    float m_Duration = 2;

private:
    void OnFirstFrame() override;
    void OnAttackRangeUpdated(float before, float after);
    void OnAbilityInvoke(PowerupTypes powerupType);

    Tween _growth;
};

}  // namespace Telvaro
