#pragma once

#include <map>
#include <unordered_map>

#include "engine/scene/World.h"
#include "game/foundation/LazyPool.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;
struct CharacterConfigData;

/// Makes every unit that a level can need, hands them out in turn, and finds the unit that a collider belongs to.
class CharacterSpawner : public Component {
public:
    static constexpr int ExecutionOrder = 1;
    static inline Ref<CharacterSpawner> Instance;

    /// Either may be empty.
    Engine::Template<Character> m_GrimholtTemplate;
    Engine::Template<Character> m_VorstagTemplate;

    /// The next unit of the kind's ring, in play or not; null, with an error logged, if there is no such ring.
    static Character* GetCharacter(const CharacterConfigData* config);
    /// The unit of that side whose root node has the identifier, or null.
    static Character* GetCharacterById(int instanceId, bool isFriendly);
    /// A new enemy that joins no ring.
    static Character* ForceCreateNewEnemy(const CharacterConfigData* config);
    static Character* GetGrimholt();
    static Character* GetVorstag();

private:
    using Rings = std::map<const CharacterConfigData*, LazyPool<Character>>;

    void OnCreate() override;

    static bool CheckInstance();
    void AddRing(Rings& rings, const CharacterConfigData* config, int size);
    Character* Make(const Engine::Template<Character>& original);

    Rings m_EnemyPool;
    Rings m_SoldierPool;
    std::unordered_map<int, Character*> m_FriendlySoldierIds;
    std::unordered_map<int, Character*> m_EnemySoldierIds;
    Character* _grimholt = nullptr;
    Character* _vorstag = nullptr;
};

}  // namespace Telvaro
