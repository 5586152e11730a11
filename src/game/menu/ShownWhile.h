#pragma once

#include <functional>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Keeps another node active for just as long as a condition holds.
class ShownWhile : public Component {
public:
    Node* m_Target = nullptr;
    std::function<bool()> m_Condition;

private:
    void OnFrame() override { m_Target->SetActive(m_Condition()); }
};

}  // namespace Telvaro
