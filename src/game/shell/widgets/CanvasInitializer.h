#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// Marks a canvas that takes no touches; it does nothing itself.
class CanvasInitializer : public Component {
public:
    bool RemoveRaycaster = true;
};

}  // namespace Telvaro
