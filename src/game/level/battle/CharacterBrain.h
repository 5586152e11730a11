#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Character;

/// Picks a unit's target once a second: the nearest unit of the other side.
class CharacterBrain : public Component {
public:
    Character* m_Character = nullptr;
    /// Only the brain sets it.
    Character* Target = nullptr;

    void GetComps();

    /// Both forget the target; a brain that is activated searches on its next frame.
    void Activate() { Restart(true); }
    void Deactivate() { Restart(false); }
    /// Whether there is a target, and it can still be attacked.
    bool HasValidTarget() const;

private:
    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override;

    void Restart(bool enabled);
    void SearchTarget();

    float _searchTimer = 0;
};

}  // namespace Telvaro
