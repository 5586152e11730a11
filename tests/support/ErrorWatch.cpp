/*
 * Gathers error lines from a trace as they arrive and reports those left over as failures on
 * destruction.
 */
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

namespace Engine {

ErrorWatch::ErrorWatch(Trace& trace) {
    trace.OnLine.Subscribe(this, [this](const Trace::Line& line) {
        if (line.Kind == "error") _errors.push_back(line.Detail);
    });
}

ErrorWatch::~ErrorWatch() {
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

}  // namespace Engine
