/*
 * Stands in for the cloud service's dependency check by reading the platform condition "cloud",
 * and names the statuses so that a condition can be matched to one.
 */
#include "platform/CloudApp.h"

#include "platform/Platform.h"

Engine::EnumTable<DependencyStatus> NamesOf(DependencyStatus) {
    using enum DependencyStatus;
    return {{Available, "Available"},
            {UnavailableDisabled, "UnavailableDisabled"},
            {UnavailableInvalid, "UnavailableInvalid"},
            {UnavilableMissing, "UnavilableMissing"},
            {UnavailablePermission, "UnavailablePermission"},
            {UnavailableUpdaterequired, "UnavailableUpdaterequired"},
            {UnavailableUpdating, "UnavailableUpdating"},
            {UnavailableOther, "UnavailableOther"}};
}

Engine::Task<DependencyStatus> LocalCloudApp::CheckAndFixDependenciesAsync() {
    // Waits even though the answer is at hand, as the interface promises. The condition is read
    // after the wait, so a change made meanwhile counts.
    co_await Engine::NextFrame();
    if (Platform::IsWorking("cloud")) {
        co_return DependencyStatus::Available;
    }
    co_return Engine::ParseEnum<DependencyStatus>(Platform::Condition("cloud"))
        .value_or(DependencyStatus::UnavailableOther);
}
