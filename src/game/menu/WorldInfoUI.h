#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class WorldChunkUI;
struct WorldNameSo;

/// A strip of world tiles, one for each level, browsed with two arrows. The last tile stands for all later levels too.
class WorldInfoUI : public Component {
public:
    std::vector<WorldChunkUI*> m_Worlds;
    Label* m_WorldName = nullptr;
    /// This and the battle button show only on the world that is being played.
    Label* m_BestWaveTitle = nullptr;
    const WorldNameSo* m_NameData = nullptr;
    Button* m_LeftButton = nullptr;
    Button* m_RightButton = nullptr;
    Button* m_BattleButton = nullptr;
    /// From one tile to the next.
    float m_Margin = 0;
    float m_BaseY = 0;

    /// An index past either end changes nothing.
    void ShowLevel(int lvlIndex);
    void ScrollToCurrent() { ShowLevel(PlayedIndex()); }

private:
    void OnFirstFrame() override;
    int WorldCount() const { return static_cast<int>(m_Worlds.size()); }
    int PlayedIndex() const;

    int _currentIndex = 0;
};

}  // namespace Telvaro
