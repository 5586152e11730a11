#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace Telvaro {

/// A row of the gear tooltip: a stat's name, and its value counting on from the last one shown.
class StatInfoUi : public Component {
public:
    std::string PreFix;
    std::string PostFix;
    Label* StatNameText = nullptr;
    Label* StatValueText = nullptr;

    void SyncStatInfo(const std::string& statName, int statValue, bool animate);

private:
    int _lastStatValue = 0;
};

}  // namespace Telvaro
