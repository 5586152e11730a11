#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

class Health;
class SpriteFlash;

/// Makes the base's fence flash and shudder when an enemy gets past it.
class Fence : public Component {
public:
    Health* m_Health = nullptr;
    SpriteFlash* m_Flash = nullptr;

private:
    void OnFirstFrame() override;
    void OnHealthChange(int previous, int current);
};

}  // namespace Telvaro
