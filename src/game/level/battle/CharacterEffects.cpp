/*
 * Turns a unit's health events into visible feedback. GetComps gathers the parts, OnCreate stores
 * the body's colours, and OnFirstFrame subscribes to the two events. ResetEffects later puts the
 * stored look back, so that a unit that was flashed, greyed or faded can be shown again.
 */
#include "game/level/battle/CharacterEffects.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/data/CharacterConfigData.h"
#include "game/level/battle/Character.h"
#include "game/level/battle/Health.h"
#include "game/level/effects/DamageTextManager.h"
#include "game/level/effects/HealthBar.h"
#include "game/level/effects/SpriteFlash.h"

namespace Telvaro {

void CharacterEffects::GetComps() {
    m_Character = GetNode().Get<Character>();
    m_SpriteFlash = GetNode().Get<SpriteFlash>();
    m_HealthBar = GetNode().GetInChildren<HealthBar>();
    m_BodyRenderers = GetNode().GetAllInChildren<SpriteRenderer>();
    // The bar looks after its own colours.
    std::erase_if(m_BodyRenderers, [](const SpriteRenderer* part) { return part->GetNode().GetInParent<HealthBar>(); });
}

// Stored in the order of m_BodyRenderers, since ResetEffects pairs the two lists by index; neither
// may be reordered or changed in length alone.
void CharacterEffects::OnCreate() {
    for (const SpriteRenderer* renderer : m_BodyRenderers) _defaultColors.push_back(renderer->m_Color);
}

void CharacterEffects::OnFirstFrame() {
    m_Character->CharacterHealth->OnHealthChange.Subscribe(this, &CharacterEffects::OnHealthChange);
    m_Character->CharacterHealth->OnDeath.Subscribe(this, &CharacterEffects::OnDeath);
}

void CharacterEffects::OnHealthChange(int prev, int curr) {
    if (m_HealthBar) m_HealthBar->UpdateHealthBar(m_Character->CharacterHealth->Ratio());
    if (curr >= prev) return;

    // A killing blow gives no flash but still shows its number: a drop from 12 to 0 shows 12.
    if (curr > 0) m_SpriteFlash->Flash(Colors::White);
    const CharacterConfigData& config = *m_Character->ConfigData;
    DamageTextManager::Instance->ShowDamageText(prev - curr, GetNode().TransformPoint(config.DamageTextStartPos),
                                                config.DamageTextColor);
    // Ends the running punch first, so that quick hits do not start from a half-stretched scale
    // and leave the unit misshapen.
    _damagePunchTween.Complete();
    _damagePunchTween = Tween::PunchScale(GetNode(), Vec3(1.75f), 0.15f, 1);
}

void CharacterEffects::OnDeath() {
    if (!m_Character->ConfigData->IsBoss) return;

    m_SpriteFlash->TintStay(Colors::Grey);
    // A boss stays grey for one second and then fades for 0.8, so it is gone after 1.8 seconds.
    Tween::Delay(m_Character->CurrentLife(), 1, [this] { Vanish(); });
}

float CharacterEffects::Vanish() {
    constexpr float Duration = 0.8f;
    for (SpriteRenderer* renderer : m_BodyRenderers) Tween::Alpha(*renderer, 0, Duration);
    return Duration;
}

void CharacterEffects::ResetEffects() {
    m_SpriteFlash->RevertFlash(false);
    m_SpriteFlash->RevertTint(false);
    if (m_HealthBar) m_HealthBar->ResetHealthBar();
    for (std::size_t i = 0; i < m_BodyRenderers.size(); ++i) m_BodyRenderers[i]->m_Color = _defaultColors[i];
}

}  // namespace Telvaro
