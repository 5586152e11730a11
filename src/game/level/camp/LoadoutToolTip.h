#pragma once

#include "engine/scene/Component.h"
#include "game/level/camp/TooltipInfo.h"

namespace Engine {
class ParticleSystem;
struct Sprite;
}  // namespace Engine

namespace Telvaro {

class Gear;
class Loadout;

/// Shows the attack and health of a loadout's soldiers by day, and previews what a held piece would make of them.
class LoadoutToolTip : public Engine::Component {
public:
    Loadout* m_Loadout = nullptr;
    Engine::Node* m_TooltipParent = nullptr;
    Engine::ParticleSystem* m_GodRay = nullptr;
    const Engine::Sprite* m_MeleeIcon = nullptr;
    const Engine::Sprite* m_RangeIcon = nullptr;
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
    Engine::Sequence _revealSequence;
    Engine::Sequence _closeSequence;
};

}  // namespace Telvaro
