#pragma once

#include "engine/scene/Component.h"

namespace Telvaro {

class Character;

/// Makes a dying unit leave behind what its kind names: coins, a poison blast or a patch of fire.
class CharacterDeathImpact : public Engine::Component {
public:
    Character* m_Character = nullptr;

    void GetComps();

private:
    void OnFirstFrame() override;
    void OnDeath();
};

}  // namespace Telvaro
