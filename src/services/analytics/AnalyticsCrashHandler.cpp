#include "services/analytics/AnalyticsCrashHandler.h"

#include "app/ApplicationSession.h"
#include "foundation/text/Strings.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/cloud/CrashlyticsManager.h"
#include "services/cloud/FirebaseManager.h"

namespace {

constexpr int MaxTraceLength = 500;

void LogException(const Engine::Log::Message& exception, std::string_view comment) {
    // A warning: the exception has just been logged as the error that it is.
    Engine::Log::Warning("LogException Type: {}", exception.exceptionType);
    ApplicationSession::Firebase().Crashlytics().LogException(exception);
    AnalyticsManager::SendEvent("LogException",
                                {{"message", exception.text},
                                 {"stack_trace", StringExtensions::Truncate(exception.origin, MaxTraceLength)},
                                 {"comment", comment}},
                                AnalyticsManager::Audience::AlsoEngine);
}

} // namespace

void AnalyticsCrashHandler::HandleLogMessage(const Engine::Log::Message& message) {
    if (message.level == Engine::Log::Level::Exception &&
        exceptions.emplace(message.origin, message.exceptionType, message.text).second) {
        AnalyticsManager::SendSafeEvent([&] { LogException(message, "Possible uncaught LogException!"); });
    }
}
