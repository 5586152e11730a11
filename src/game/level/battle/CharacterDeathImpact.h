#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;

/// Makes a dying unit leave behind what its kind names: coins, a poison blast or a patch of fire.
class CharacterDeathImpact : public Component {
public:
    Character* m_Character = nullptr;

    void GetComps();

private:
    void OnFirstFrame() override;
    void OnDeath();
};

}  // namespace Telvaro
