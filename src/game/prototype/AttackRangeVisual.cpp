/*
 * Draws the attack range through the material properties of a ring. A bonus on the range stat
 * starts a tween that moves the scale from the old range to the new and the colour back to normal.
 * Separately, the player's ability event switches the graphic on or off.
 */
#include "game/prototype/AttackRangeVisual.h"

#include <cmath>

#include "engine/graphics/Graphic.h"
#include "game/data/StatData.h"
#include "game/prototype/PlayerMono.h"

namespace Telvaro {

namespace {

constexpr Engine::FloatProperty ScaleProperty{"_Scale"};
constexpr Engine::FloatProperty RepeatProperty{"_Repeat"};
constexpr Engine::ColorProperty ColorProperty{"_Color"};

}  // namespace

void AttackRangeVisual::OnFirstFrame() {
    m_AttackRange->OnTemporaryBonusAdd.Subscribe(this, &AttackRangeVisual::OnAttackRangeUpdated);
    if (!PlayerMono::Instance) return;
    PlayerMono::Instance->OnAbilityInvoke.Subscribe(this, &AttackRangeVisual::OnAbilityInvoke);
    // Passes 0 as the old range, so the ring first grows from nothing to its current size.
    OnAttackRangeUpdated(0, m_AttackRange->Value());
}

void AttackRangeVisual::OnAttackRangeUpdated(float before, float after) {
    // Two running tweens would both write the same properties.
    _growth.Stop();
    _growth = Tween::Custom(*this, 0, 1, m_Duration, [this, before, after](float share) {
        Engine::MaterialProperties& ring = m_AttackRangeVisual->m_Properties;
        // With a base scale of 0.1, growth from 4 to 6 stands at 0.5 when the share is one half.
        ring[ScaleProperty] = m_BaseScale * Engine::Lerp(before, after, share);
        // Uses the stat itself and not the blend, so it does not grow along with the scale; a
        // range of 5.7 gives 10.
        ring[RepeatProperty] = 2 * std::trunc(m_AttackRange->Value());
        ring[ColorProperty] = Engine::Lerp(m_ScaleUpColor, m_NormalColor, share);
    });
}

void AttackRangeVisual::OnAbilityInvoke(PowerupTypes powerupType) {
    // Each ability other than these two, None included, brings the ring back.
    m_AttackRangeVisual->SetEnabled(powerupType != PowerupTypes::S_Timbersaw && powerupType != PowerupTypes::S_Pacman);
}

}  // namespace Telvaro
