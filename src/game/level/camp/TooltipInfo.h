#pragma once

namespace Engine {
class Label;
class Node;
class SpriteRenderer;
}  // namespace Engine

namespace Telvaro {

/// One value of a loadout's tooltip, with the arrow that shows what a held piece would do to it.
struct TooltipInfo {
    Engine::Node* Holder = nullptr;
    Engine::Label* BaseStatValueText = nullptr;
    Engine::SpriteRenderer* ArrowIcon = nullptr;
    Engine::SpriteRenderer* MainIcon = nullptr;
    int RawValue = 0;
    int BuffedValue = 0;

    void SyncInfo();
    void SyncInfoWithBuff();
    void ToggleArrowIcon(bool flag, bool positive);
};

}  // namespace Telvaro
