#pragma once

#include "game/shell/AnalyticsAdapter.h"

namespace Telvaro {

/// Writes reports to the log, if asked to, and sends them nowhere.
class DebugAnalytics : public AnalyticsAdapter {
public:
    void InitializeAdapter() override;
    void SendLevelStart(std::string_view key, const Fields& fields) override;
    void SendLevelEnd(std::string_view key, const Fields& fields) override;
    void SendCustomEvent(std::string_view eventKey, const Fields& fields) override;
    void SendCustomEvent(std::string_view eventKey, float value) override;
};

}  // namespace Telvaro
