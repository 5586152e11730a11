/*
 * Writes the cleared wave's number, colours and trims the row of markers, and then moves the
 * circle to the current one.
 */
#include "game/prototype/screens/WaveInfoUi.h"

#include <fmt/format.h>

#include "engine/graphics/Label.h"
#include "engine/ui/Image.h"
#include "game/data/WaveProgressionData.h"
#include "game/foundation/Helper.h"

namespace Telvaro {

void WaveInfoUi::Sync() {
    const int current = m_LevelDataSo->GetCurrentWaveIndex();
    const int imageCount = static_cast<int>(m_WaveImages.size());
    // The index counts from zero, so index 2 reads as wave 3.
    m_WaveText->m_Text = fmt::format("WAVE {} CLEARED", current + 1);
    for (int i = 0; i < imageCount; ++i) {
        // With five images and three waves, the last two are hidden.
        m_WaveImages[i]->GetNode().SetActive(i < m_LevelDataSo->GetTotalWaveCount());
        m_WaveImages[i]->m_Color = i == current ? m_ActiveColor : m_InactiveColor;
    }

    // Without a marker for this wave the circle stays put.
    if (current < 0 || current >= imageCount) return;
    // By then the row has been laid out.
    Delay(0.1f, [this, current] {
        Node& circle = m_CircleImage->GetNode();
        const Vec3 marker = m_WaveImages[current]->GetNode().Position();
        circle.SetPosition(Helper::ChangeXZ(circle.Position(), marker.x, marker.z));
    });
}

}  // namespace Telvaro
