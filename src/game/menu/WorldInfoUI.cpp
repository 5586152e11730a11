/*
 * Lays the world tiles out in a row around the chosen one. The arrows ask ShowLevel for a
 * neighbour and ScrollToCurrent asks it for the played level; it alone changes the chosen index.
 * The stored level number is read again on each call, so the locks follow the player's progress.
 */
#include "game/menu/WorldInfoUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Button.h"
#include "game/data/WorldNameSo.h"
#include "game/foundation/Stored.h"
#include "game/menu/WorldChunkUI.h"

namespace Telvaro {

void WorldInfoUI::ShowLevel(int lvlIndex) {
    // Covers an empty list too, for which PlayedIndex gives -1.
    if (lvlIndex < 0 || lvlIndex >= WorldCount()) return;
    m_LeftButton->GetNode().SetActive(lvlIndex > 0);
    m_RightButton->GetNode().SetActive(lvlIndex < WorldCount() - 1);

    const int played = PlayedIndex();
    m_BestWaveTitle->GetNode().SetActive(lvlIndex == played);
    m_BattleButton->GetNode().SetActive(lvlIndex == played);

    _currentIndex = lvlIndex;
    for (int i = 0; i < WorldCount(); ++i) {
        // With a margin of 300 and index 2 chosen, tiles 1, 2 and 3 stand at -300, 0 and 300.
        m_Worlds[i]->m_MainPanel->SetAnchoredPosition({m_Margin * static_cast<float>(i - lvlIndex), m_BaseY});
        m_Worlds[i]->ToggleLock(i > played);
    }
    if (lvlIndex < std::ssize(m_NameData->m_Names)) {
        m_WorldName->m_Text = fmt::format("{}.{}", lvlIndex + 1, m_NameData->m_Names[lvlIndex]);
    }
}

void WorldInfoUI::OnFirstFrame() {
    ScrollToCurrent();
    m_LeftButton->OnClick.Subscribe(this, [this] { ShowLevel(_currentIndex - 1); });
    m_RightButton->OnClick.Subscribe(this, [this] { ShowLevel(_currentIndex + 1); });
}

int WorldInfoUI::PlayedIndex() const {
    // Level numbers count from 1: with ten worlds, level 3 gives index 2 and level 25 gives 9.
    return std::min(Stored::LevelNumber(), WorldCount()) - 1;
}

}  // namespace Telvaro
