#pragma once

#include <optional>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Makes its element bob up and down.
class HoverUI : public Component {
public:
    bool m_AutoStart = true;
    Ease m_EaseSetting = Ease::InCirc;
    float m_Delta = 20;
    float m_Duration = 1;

    void Play();
    /// Puts it back where it started.
    void Stop();

private:
    void OnFirstFrame() override;

    std::optional<Vec3> _startAnchorPos;
    Tween _tween;
};

}  // namespace Telvaro
