#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace Telvaro {

class WaveProgressionData;

/// The header that names the wave just cleared, over a row of markers with a circle on that wave's.
class WaveInfoUi : public Component {
public:
    Label* m_WaveText = nullptr;
    std::vector<Image*> m_WaveImages;
    Image* m_CircleImage = nullptr;
    Color m_ActiveColor;
    Color m_InactiveColor;
    const WaveProgressionData* m_LevelDataSo = nullptr;

    void Sync();
};

}  // namespace Telvaro
