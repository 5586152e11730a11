#pragma once

#include "engine/ui/Image.h"
#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One world's tile in the browser.
class WorldChunkUI : public Component {
public:
    RectNode* m_MainPanel = nullptr;
    Image* m_LockedIcon = nullptr;

    void ToggleLock(bool flag) { m_LockedIcon->GetNode().SetActive(flag); }
};

}  // namespace Telvaro
