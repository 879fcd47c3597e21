#include "services/analytics/AnalyticsCrashHandler.h"

#include "app/ApplicationSession.h"
#include "foundation/text/Strings.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/cloud/CrashlyticsManager.h"
#include "services/cloud/FirebaseManager.h"

namespace {

constexpr int MaxTraceLength = 500;
/// An empty module id as traces write it: it tells nothing, and would take 34 of the 500 characters.
constexpr std::string_view BuildIdMarker = "<00000000000000000000000000000000>";

void LogException(const Engine::Log::Message& exception, std::string_view comment) {
    const std::string trace = StringExtensions::ReplaceAll(exception.origin, BuildIdMarker, "<>");
    AnalyticsParameters parameters{{"message", exception.text},
                                   {"stack_trace", StringExtensions::Truncate(trace, MaxTraceLength)},
                                   {"comment", comment}};
    // An error, which the handler does not report in turn: only exceptions are.
    Engine::Log::Error("LogException Type: {}", exception.exceptionType);
    ApplicationSession::Firebase().Crashlytics().LogException(exception);
    AnalyticsManager::SendEvent("LogException", std::move(parameters), AnalyticsManager::Audience::AlsoEngine);
}

} // namespace

void AnalyticsCrashHandler::HandleLogMessage(const Engine::Log::Message& message) {
    if (message.level == Engine::Log::Level::Exception &&
        exceptions.emplace(message.origin, message.exceptionType, message.text).second) {
        AnalyticsManager::SendSafeEvent([&] { LogException(message, "Possible uncaught LogException!"); });
    }
}
