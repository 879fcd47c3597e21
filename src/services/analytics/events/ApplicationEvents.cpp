/*
 * Reports events from the life of the app: start, load time, login, focus, review requests, opened
 * notifications and save conflicts. Most functions give Report an event name and, where there is
 * data, a lambda that builds the parameters. LoadTime builds its list on the spot and calls
 * SendEvent itself. The lambdas capture the arguments by reference, so they are only valid while
 * the reporting function is running.
 */
#include "engine/core/DeviceClock.h"
#include "engine/system/Device.h"
#include "engine/text/Localization.h"
#include "foundation/DateTimeExtensions.h"
#include "persistence/GameSaveFile.h"
#include "platform/CloudApp.h"
#include "services/analytics/events/EventContext.h"
#include "services/notifications/NotificationData.h"

using namespace EventContext;

namespace AnalyticsManager {
namespace {

// Counts seconds from the Unix epoch to the device's local time, so the value follows the local
// clock and is not a UTC timestamp.
AnalyticsParameter LocalTimestamp() {
    return {"local_timestamp", (Engine::DeviceClock::LocalNow() - Engine::DateTime::UnixEpoch()).TotalSeconds()};
}

/// The keys of one side of a save conflict, written out as the back ends know them.
struct SaveKeys {
    const char* date;
    const char* deviceId;
    const char* rockets;
    const char* softCurrency;
};

// The initializers are matched to the fields by position. The four fields have the same type, so
// two swapped keys would still compile and send values under the wrong names.
constexpr SaveKeys LocalSaveKeys{"local_date_utc", "local_deviceId", "local_total_rockets_launched",
                                 "local_total_soft_currency"};
constexpr SaveKeys CloudSaveKeys{"cloud_date_utc", "cloud_deviceId", "cloud_total_rockets_launched",
                                 "cloud_total_soft_currency"};

// Appends to the caller's list instead of returning one, so that both sides of a conflict end up
// in a single event.
void DescribeSave(const SaveKeys& keys, const GameSaveFile& save, AnalyticsParameters& parameters) {
    // The moment is in UTC, but its text is laid out for the current language, so the same save
    // can read differently on two devices.
    parameters.emplace_back(keys.date,
                            DateTimeExtensions::ToShortDateTime(save.Metadata().UpdatedTimeUtc(),
                                                                Engine::Localization::CurrentLanguageCode()));
    parameters.emplace_back(keys.deviceId, save.Metadata().DeviceId());
    parameters.emplace_back(keys.rockets, save.Model().gameSessionModel.totalRocketsLaunched);
    // Sent as display text and not as a number, unlike the rocket count above.
    parameters.emplace_back(keys.softCurrency, save.Model().playerModel.softCurrency.totalEarned.ToNiceString());
}

} // namespace

void KestSessionStart() {
    Report("KestSessionStart");
}

void LoadTime(double seconds) {
    SendEvent("LoadTime", {{"loading_time", seconds},
                           {"device", Engine::Device::Model()},
                           {"os_version", Engine::Device::OperatingSystem()}});
}

void Login() {
    Report("Login");
}

void FocusChange(bool focus) {
    // The return type has to be written out, because a lambda cannot deduce one from a braced
    // list.
    Report("FocusChange", [&]() -> AnalyticsParameters { return {{"focus", focus}}; });
}

void FirebaseModuleFail(DependencyStatus status) {
    Report("FirebaseModuleFail", [&]() -> AnalyticsParameters { return {{"dependency_status", status}}; });
}

void AskForReview(AskForReviewSource source, bool result) {
    Report("AskForReview", [&]() -> AnalyticsParameters {
        // Statistics needs a running game session, so this event does too.
        return {{"source", source}, {"result", result}, {"times_asked", Statistics().TimesRequestedReview()}};
    });
}

void OpenLocalNotification(LocalNotificationType type) {
    Report("OpenLocalNotification",
           [&]() -> AnalyticsParameters { return {{"notification_id", type}, LocalTimestamp()}; });
}

// The id may be absent. The optional is passed on as it is, so the key stays in the event even
// then.
void OpenPushNotification(const std::optional<std::string>& notificationId) {
    Report("OpenPushNotification",
           [&]() -> AnalyticsParameters { return {{"notification_id", notificationId}, LocalTimestamp()}; });
}

void CloudSaveConflict(const GameSaveFile& local, const GameSaveFile& cloud) {
    Report("CloudSaveConflict", [&] {
        AnalyticsParameters parameters;
        // Local first, then cloud. The two key sets differ in their prefix, which keeps the eight
        // parameters apart.
        DescribeSave(LocalSaveKeys, local, parameters);
        DescribeSave(CloudSaveKeys, cloud, parameters);
        return parameters;
    });
}

} // namespace AnalyticsManager
