/*
 * Declares the interface through which AnalyticsManager hands over its events, without tying it to
 * one receiver.
 */
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Telvaro {

/// A receiver of the game's reports, beside the platform's own.
class AnalyticsAdapter {
public:
    using Fields = std::map<std::string, std::any>;

    bool EnableLogs = false;

    // Virtual because AnalyticsManager owns its adapter through a pointer to this base.
    virtual ~AnalyticsAdapter() = default;

    virtual void InitializeAdapter() = 0;
    virtual void SendLevelStart(std::string_view key, const Fields& fields) = 0;
    virtual void SendLevelEnd(std::string_view key, const Fields& fields) = 0;
    virtual void SendCustomEvent(std::string_view eventKey, const Fields& fields) = 0;
    // Chosen when the second argument is a number; a plain 1 converts to float.
    virtual void SendCustomEvent(std::string_view eventKey, float value) = 0;
};

}  // namespace Telvaro
