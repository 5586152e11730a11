#pragma once

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// One value of a loadout's tooltip, with the arrow that shows what a held piece would do to it.
struct TooltipInfo {
    Node* Holder = nullptr;
    Label* BaseStatValueText = nullptr;
    SpriteRenderer* ArrowIcon = nullptr;
    SpriteRenderer* MainIcon = nullptr;
    int RawValue = 0;
    int BuffedValue = 0;

    void SyncInfo();
    void SyncInfoWithBuff();
    void ToggleArrowIcon(bool flag, bool positive);
};

}  // namespace Telvaro
