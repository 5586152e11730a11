/*
 * Keeps a soldier's gear in two forms: the sheet shown in a slot, and a list of gear with levels.
 * EquipGear updates both, while the stats stay as they are until ApplyBuffs passes the list on to
 * the attack and health components. UnequipAll empties both forms but does not take back stats
 * already given.
 */
#include "game/level/battle/CharacterEquipper.h"

#include <algorithm>

#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteLibrary.h"
#include "game/data/GearDataSo.h"
#include "game/level/battle/CharacterAttack.h"
#include "game/level/battle/Health.h"
#include "game/level/camp/Gear.h"

namespace Telvaro {

void GearRenderer::Show(const SpriteLibraryAsset* asset) const {
    Library->m_Asset = asset;
    for (Component* part : std::initializer_list<Component*>{Renderer, Animator, Library, Resolver}) {
        part->SetEnabled(asset != nullptr);
    }
    // Drops the old sprite so that it cannot linger. Resolve comes last because it needs the new
    // sheet in Library.
    Renderer->m_Sprite = nullptr;
    if (asset) Resolver->Resolve();
}

void CharacterEquipper::GetComps() {
    m_Attack = GetNode().Get<CharacterAttack>();
    m_Health = GetNode().Get<Health>();
}

void CharacterEquipper::EquipGear(const Gear& gear) {
    EquipGear(*gear.GearData, gear.Level);
}

void CharacterEquipper::EquipGear(const GearDataSo& data, int level) {
    if (data.GearCategory != GearCategory::Special) {
        const auto slot = std::find_if(m_EquipmentRenderers.begin(), m_EquipmentRenderers.end(),
                                       [&](const GearRenderer& other) { return other.Category == data.GearCategory; });
        // Gear for which the soldier has no slot is ignored altogether: no event and no buff.
        // Special gear skips this search, as it is not shown.
        if (slot == m_EquipmentRenderers.end()) return;
        slot->Show(data.LibraryAsset);
    }
    OnEquipItem.Raise();
    AddBuff(data, level);
}

void CharacterEquipper::AddBuff(const GearDataSo& data, int level) {
    for (GearLevel& known : _gearLevels) {
        // The same gear received again replaces its level and does not stack: level 1 and then 3
        // leaves one entry at 3.
        if (known.Data != &data) continue;
        known.Level = level;
        return;
    }
    _gearLevels.push_back({&data, level});
}

// Adds to the current values, so a second call without a reset between them would count the gear
// twice.
void CharacterEquipper::ApplyBuffs() {
    for (const auto& [data, level] : _gearLevels) {
        const int amount = data->GetBuffByLevel(level);
        switch (data->BuffType) {
            case BuffType::Offense: m_Attack->SetNewWeapon(*data, level); break;
            case BuffType::Defense: m_Health->IncreaseMaxHealth(amount, false); break;
            case BuffType::Special: ApplyBooster(data->GearType, amount); break;
            case BuffType::None: break;
        }
    }
}

void CharacterEquipper::ApplyBooster(GearType type, int amount) {
    switch (type) {
        case GearType::S_DamageBoost: m_Attack->IncreaseDamage(amount); break;
        case GearType::S_HealthBoost: m_Health->IncreaseMaxHealth(amount, false); break;
        // The amount is in hundredths of a second: 25 takes off 0.25. Without the cast,
        // whole-number division would make that 0.
        case GearType::S_AttackSpeedBoost: m_Attack->DecreaseCooldown(static_cast<float>(amount) / 100); break;
        default: break;
    }
}

void CharacterEquipper::UnequipAll() {
    for (const GearRenderer& slot : m_EquipmentRenderers) slot.Show(nullptr);
    _gearLevels.clear();
}

}  // namespace Telvaro
