#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Telvaro {

/// A row of the gear tooltip: a stat's name, and its value counting on from the last one shown.
class StatInfoUi : public Engine::Component {
public:
    std::string PreFix;
    std::string PostFix;
    Engine::Label* StatNameText = nullptr;
    Engine::Label* StatValueText = nullptr;

    void SyncStatInfo(const std::string& statName, int statValue, bool animate);

private:
    int _lastStatValue = 0;
};

}  // namespace Telvaro
