#pragma once

#include "engine/core/Log.h"

#include <set>

/// Reports each distinct exception that reaches the log, once in a run however often it repeats.
class AnalyticsCrashHandler final : public Engine::Tracked {
public:
    AnalyticsCrashHandler() { Engine::Log::OnMessage().Add(this, &AnalyticsCrashHandler::HandleLogMessage); }

private:
    void HandleLogMessage(const Engine::Log::Message& message);

    /// An exception carries no trace, so its origin, type and text stand for one.
    std::set<std::tuple<std::string, std::string, std::string>> exceptions;
};
