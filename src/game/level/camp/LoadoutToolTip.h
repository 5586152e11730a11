#pragma once

#include "game/foundation/Prelude.h"
#include "game/level/camp/TooltipInfo.h"

namespace Telvaro {

class Gear;
class Loadout;

/// Shows the attack and health of a loadout's soldiers by day, and previews what a held piece would make of them.
class LoadoutToolTip : public Component {
public:
    Loadout* m_Loadout = nullptr;
    Node* m_TooltipParent = nullptr;
    ParticleSystem* m_GodRay = nullptr;
    const Sprite* m_MeleeIcon = nullptr;
    const Sprite* m_RangeIcon = nullptr;
    TooltipInfo m_AttackInfo;
    TooltipInfo m_DefInfo;

    /// Reveals the tooltip; one that already shows is brought up to date if `forceRefresh`.
    void ShowInfo(bool forceRefresh);
    void HideToolTip();

private:
    void OnFirstFrame() override;
    void ShowUpdatedValue(const Gear& gear);
    void SyncTextWithActualValues();

    bool _isActive = false;
    Sequence _revealSequence;
    Sequence _closeSequence;
};

}  // namespace Telvaro
