#pragma once

#include <string>
#include <vector>

#include "playtest/headless/Trace.h"

namespace Engine {

/// Fails the running test for each error line that the test has not taken by the time it ends.
class ErrorWatch : public Object {
public:
    explicit ErrorWatch(Trace& trace);
    ~ErrorWatch() override;

    std::vector<std::string> Take() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};

}  // namespace Engine
