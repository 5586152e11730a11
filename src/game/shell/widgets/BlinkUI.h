#pragma once

#include <optional>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Makes an image pulse between two alphas.
class BlinkUI : public Component {
public:
    bool m_AutoStart = true;
    Ease m_EaseSetting = Ease::Linear;
    Image* m_Image = nullptr;
    float m_Duration = 0.25f;
    /// The low and the high alpha.
    Vec2 m_AlphaClip;

    void Blink();
    void Blink(Color imgColor);
    void SetColor(Color color);
    Image& GetImageBody() const { return *m_Image; }
    /// Leaves the image at the high alpha.
    void Stop();

private:
    void OnFirstFrame() override {
        if (m_AutoStart) Blink();
    }

    std::optional<Color> _startColor;
};

}  // namespace Telvaro
