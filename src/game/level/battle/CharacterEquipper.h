#pragma once

#include <vector>

#include "game/data/GearType.h"
#include "game/foundation/Prelude.h"

namespace Engine {
class SpriteResolver;
}

namespace Telvaro {

class CharacterAttack;
class Gear;
class Health;
struct GearDataSo;

/// One place on a soldier's body where gear is shown.
struct GearRenderer {
    GearCategory Category = GearCategory::Weapon;
    SpriteRenderer* Renderer = nullptr;
    SpriteLibrary* Library = nullptr;
    Engine::SpriteResolver* Resolver = nullptr;
    Engine::Animator* Animator = nullptr;

    /// Shows the gear of that sheet, or with none switches the slot off.
    void Show(const SpriteLibraryAsset* asset) const;
};

/// Dresses a soldier in the gear that it walks through, and turns that gear into stats when it joins the fight.
class CharacterEquipper : public Component {
public:
    CharacterAttack* m_Attack = nullptr;
    Health* m_Health = nullptr;
    std::vector<GearRenderer> m_EquipmentRenderers;

    Event<> OnEquipItem;

    void GetComps();

    void EquipGear(const Gear& gear);
    void EquipGear(const GearDataSo& data, int level);
    void ApplyBuffs();
    void UnequipAll();

private:
    struct GearLevel {
        const GearDataSo* Data = nullptr;
        int Level = 0;
    };

    void AddBuff(const GearDataSo& data, int level);
    void ApplyBooster(GearType type, int amount);

    /// In the order first received.
    std::vector<GearLevel> _gearLevels;
};

}  // namespace Telvaro
