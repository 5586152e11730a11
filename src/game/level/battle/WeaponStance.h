#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/Animator.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class CharacterEquipper;

/// Gives a soldier's body the moves that suit the weapon in his hand, so that a bow is drawn and a hammer swung.
class WeaponStance : public Component {
public:
    using Clips = std::shared_ptr<const std::vector<Engine::AnimationClip>>;
    /// By the weapon's sheet; null stands for the bare hand.
    using Stances = std::map<const SpriteLibraryAsset*, Clips>;

    CharacterEquipper* m_Equipper = nullptr;
    const SpriteLibrary* m_Weapon = nullptr;
    Animator* m_Body = nullptr;
    std::shared_ptr<const Stances> m_Stances;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

}  // namespace Telvaro
