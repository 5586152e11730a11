#pragma once

#include <string>

#include "engine/graphics/Label.h"
#include "engine/ui/RectNode.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One toast of the power toaster: a count and a name.
class PowerToast : public Component {
public:
    CanvasGroup* CanvasGrp = nullptr;
    RectNode* Rect = nullptr;
    Label* m_CountText = nullptr;
    Label* m_NameText = nullptr;

    void Setup(std::string count, std::string powerName) const {
        m_CountText->m_Text = std::move(count);
        m_NameText->m_Text = std::move(powerName);
        Rect->RebuildLayout();
    }
};

}  // namespace Telvaro
