#include "platform/CloudApp.h"
#include "platform/LocalRemoteValues.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "platform/RatingPrompt.h"
#include "platform/accounts/local/SimulatedAccounts.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/store/LocalStore.h"
#include "platform/telemetry/Telemetry.h"
#include "platform/videos/LocalVideos.h"

// A second call replaces the services listed here with new objects, so references that Get() gave
// out earlier must not be kept across it.
void Platform::UseLocalServices() {
    UseLocalAccounts();
    UseLocalTelemetry();
    Provide<ICloudApp, LocalCloudApp>();
    Provide<INetwork, LocalNetwork>();
    Provide<INotificationScheduler, LocalNotificationStore>();
    Provide<IPushMessages, LocalPushMessages>();
    Provide<IRatingPrompt, LocalRatingPrompt>();
    Provide<IRemoteValues, LocalRemoteValues>();
    Provide<IRewardedVideos, LocalVideos>();
    Provide<IStore, LocalStore>();
}
