#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GearType.h"

namespace Engine {
class Animator;
class SpriteLibrary;
class SpriteRenderer;
class SpriteResolver;
struct SpriteLibraryAsset;
}  // namespace Engine

namespace Telvaro {

class CharacterAttack;
class Gear;
class Health;
struct GearDataSo;

/// One place on a soldier's body where gear is shown.
struct GearRenderer {
    GearCategory Category = GearCategory::Weapon;
    Engine::SpriteRenderer* Renderer = nullptr;
    Engine::SpriteLibrary* Library = nullptr;
    Engine::SpriteResolver* Resolver = nullptr;
    Engine::Animator* Animator = nullptr;

    /// Shows the gear of that sheet, or with none switches the slot off.
    void Show(const Engine::SpriteLibraryAsset* asset) const;
};

/// Dresses a soldier in the gear that it walks through, and turns that gear into stats when it joins the fight.
class CharacterEquipper : public Engine::Component {
public:
    CharacterAttack* m_Attack = nullptr;
    Health* m_Health = nullptr;
    std::vector<GearRenderer> m_EquipmentRenderers;

    Engine::Event<> OnEquipItem;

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
