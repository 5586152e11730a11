/*
 * Shows a door's attack and health totals and previews them for a held piece. The actual totals
 * are stored in `RawValue` and serve as the baseline that a preview is compared with, so they are
 * synced before the first pickup arrives. Pickups come from the gear tooltip's event, and the end
 * of the pre-battle phase closes the tooltip. The reveal and the closing animate the same node, so
 * each ends the other before it starts.
 */
#include "game/level/camp/LoadoutToolTip.h"

#include <cmath>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/GearDataSo.h"
#include "game/level/camp/Gear.h"
#include "game/level/camp/GearTooltip.h"
#include "game/level/camp/Loadout.h"
#include "game/level/flow/GameManager.h"

namespace Telvaro {

namespace {

/// What a cell would give with `held` dropped on the piece that it has.
int BuffAfterDrop(const Gear& held, const Gear* placed) {
    // A piece of the same type merges, so the value is that of the placed piece one level up:
    // level 2 gives the buff of level 3. On an empty cell or another type, the held piece counts
    // as it is.
    const bool merges = placed && placed->GearType == held.GearType;
    return merges ? placed->GearData->GetBuffByLevel(placed->Level + 1) : held.GetBuffAmount();
}

// The share is rounded up: 30 with a booster of 25 gains 7.5, taken as 8, and gives 38.
int Boosted(int total, const Gear& booster) {
    const float share = static_cast<float>(booster.GetBuffAmount()) / 100;
    return total + static_cast<int>(std::ceil(share * static_cast<float>(total)));
}

void Preview(TooltipInfo& info, int value) {
    // `RawValue` stays as it was, so the arrow points from the actual total to this one.
    info.BuffedValue = value;
    info.SyncInfoWithBuff();
}

}  // namespace

void LoadoutToolTip::OnFirstFrame() {
    GameManager::Instance->OnPreBattleEnd.Subscribe(this, &LoadoutToolTip::HideToolTip);
    // The gear tooltip sets its instance in OnCreate(), so it must exist by this first frame.
    GearTooltip::Instance->OnGearPickup.Subscribe(this, &LoadoutToolTip::ShowUpdatedValue);
    m_TooltipParent->SetScale(0);
    SyncTextWithActualValues();
}

void LoadoutToolTip::ShowInfo(bool forceRefresh) {
    if (_isActive) {
        if (forceRefresh) SyncTextWithActualValues();
        return;
    }
    // Finished at once, or its shrinking would work against the reveal.
    _closeSequence.Complete();
    _isActive = true;
    for (Node* node : {m_TooltipParent, m_AttackInfo.Holder, m_DefInfo.Holder}) node->SetScale(0);
    _revealSequence = NewSequence()
                          .Then(Tween::Scale(*m_TooltipParent, 1, 0.25f).Eased(Ease::InSine))
                          .Call([this] { m_GodRay->Play(); })
                          .Then(Tween::Scale(*m_AttackInfo.Holder, 1, 0.25f).Eased(Ease::InSine))
                          .With(Tween::Scale(*m_DefInfo.Holder, 1, 0.25f).Eased(Ease::InSine))
                          .Call([this] { SyncTextWithActualValues(); });
}

void LoadoutToolTip::HideToolTip() {
    _isActive = false;
    // Completed rather than stopped, so the holders aren't left half grown.
    _revealSequence.Complete();
    _closeSequence.Stop();
    _closeSequence = NewSequence()
                         .Call([this] { m_GodRay->Stop(); })
                         .Then(Tween::Scale(*m_TooltipParent, 0, 0.1f).Eased(Ease::InSine));
}

void LoadoutToolTip::SyncTextWithActualValues() {
    // Despite the name, this is the total with gear and booster included.
    m_AttackInfo.RawValue = m_Loadout->GetAttackStatTotal();
    m_DefInfo.RawValue = m_Loadout->GetHealthStatTotal();
    m_AttackInfo.SyncInfo();
    m_DefInfo.SyncInfo();

    const Gear* weapon = m_Loadout->GetGear(BuffType::Offense);
    // Without a weapon the melee icon is used.
    m_AttackInfo.MainIcon->m_Sprite = weapon && !weapon->GearData->IsMelee() ? m_RangeIcon : m_MeleeIcon;
}

void LoadoutToolTip::ShowUpdatedValue(const Gear& gear) {
    if (m_Loadout->IsLocked) return;
    const BuffType type = gear.GearData->BuffType;
    if (type == BuffType::Offense) {
        // Starts from the raw attack because the result replaces the placed piece's buff. With raw
        // 10, a placed piece of 5 and a held one of another type worth 8, the preview is 18, not
        // 23.
        Preview(m_AttackInfo, m_Loadout->GetRawAttack() + BuffAfterDrop(gear, m_Loadout->GetGear(type)));
    } else if (type == BuffType::Defense) {
        Preview(m_DefInfo, m_Loadout->GetRawHealth() + BuffAfterDrop(gear, m_Loadout->GetGear(type)));
    } else if (gear.GearType == GearType::S_DamageBoost) {
        Preview(m_AttackInfo, Boosted(m_Loadout->GetAttackStatTotal(), gear));
    } else if (gear.GearType == GearType::S_HealthBoost) {
        Preview(m_DefInfo, Boosted(m_Loadout->GetHealthStatTotal(), gear));
    }
}

}  // namespace Telvaro
