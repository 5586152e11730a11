#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Shows floating damage numbers from a ring of labels in the world.
class DamageTextManager : public Component {
public:
    static inline Ref<DamageTextManager> Instance;

    float m_TravelDistance = 0;
    float m_TravelDuration = 0;
    float m_StayDuration = 0;
    float m_FadeOutDuration = 0;
    /// At least one.
    std::vector<Label*> m_TextPool;

    void ShowDamageText(int damageAmount, Vec3 startPosition, Color textColor);

private:
    void OnCreate() override { Instance = this; }

    std::size_t _currentIndex = 0;
};

}  // namespace Telvaro
