#pragma once

#include "game/data/PowerupData.h"

namespace Telvaro {

/// One stat on the boost screen, which can count up to what a boost would make of it.
class StatBlockUi : public Component {
public:
    /// Without one, or without its stat, the block does nothing.
    const PowerupData* m_PowerUp = nullptr;
    Image* m_Icon = nullptr;
    Label* m_StatName = nullptr;
    Label* m_Value = nullptr;

    PowerupTypes GetStatType() const { return m_PowerUp ? m_PowerUp->PType : PowerupTypes::None; }
    void SyncStats();
    void BlinkBlock(float blinkDuration);

private:
    void OnEnable() override { SyncStats(); }
    bool HasStat() const { return m_PowerUp && m_PowerUp->Stat; }

    float _lastStatValue = 0;
};

}  // namespace Telvaro
