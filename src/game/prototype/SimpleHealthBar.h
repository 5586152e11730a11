#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A health bar whose white layer trails its main one.
class SimpleHealthBar : public Component {
public:
    Image* m_MainBar = nullptr;
    Image* m_WhiteBar = nullptr;
    float m_EndAlpha = 0.25f;

    void UpdateBar(float ratio);

private:
    void OnFirstFrame() override;

    Sequence _barSequence;
};

}  // namespace Telvaro
