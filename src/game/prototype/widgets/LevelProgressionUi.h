#pragma once

#include <vector>

#include "engine/ui/RectNode.h"
#include "game/shell/widgets/UiPanel.h"

namespace Telvaro {

class LevelCard;

/// The panel that holds the strip of level tiles; setting them up is left to its owner.
class LevelProgressionUi : public UiPanel {
public:
    RectNode* m_ProgressionRect = nullptr;
    RectNode* m_LevelsRect = nullptr;
    Label* m_LevelNameText = nullptr;
    std::vector<LevelCard*> m_AvailableLevelCards;
    const Sprite* m_SnakeImage = nullptr;
    const Sprite* m_SkullImage = nullptr;

    void Setup() {}
    void ChangeYPosition(float offset) const { m_ProgressionRect->LocalPosition.y += offset; }
    void OnBattleStart() { Hide(true); }
    /// Appends every tile of the scene, the last one first.
    void FindLevelCards();
};

}  // namespace Telvaro
