#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A text in the world that can flash when it changes.
class InWorldText : public Component {
public:
    Color m_BlinkColor;
    /// If absent, the label on the same node.
    Label* m_Text = nullptr;

    void UpdateText(std::string value, bool blink);

private:
    void OnCreate() override;

    Sequence _sequence;
    Color _startColor;
};

}  // namespace Telvaro
