#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Lights up the four lines of the splash's tagline in turn.
class SplashTextColorUI : public Component {
public:
    Label* m_TextBox = nullptr;
    Color m_AlternateColor;
    /// The seconds for which each line stays lit.
    float m_Frequency = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Color _defaultColor;
    std::string _defaultColorHex;
    std::string _alternateColorHex;
    float _timer = 0;
    int _index = 0;
};

}  // namespace Telvaro
