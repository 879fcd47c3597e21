/*
 * Runs a fetch cycle against the platform's remote config service and copies the resulting texts
 * into the enlisted remote values. A cycle first applies what is already stored, then waits for
 * the service and applies what it brought. ActivateFetched brackets the refresh with events, and
 * each refresh ends by pushing the balance records down to GameBalance.
 */
#include "services/remote/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "foundation/text/Strings.h"
#include "gamedata/balance/GameBalance.h"
#include "gamedata/colors/ColorPresets.h"
#include "platform/Platform.h"
#include "platform/RemoteValues.h"
#include "services/remote/RemoteSettings.h"

namespace {

IRemoteValues& Service() {
    return Platform::Get<IRemoteValues>();
}

/// The balance lies below the services, so it is handed its overrides instead of reading them.
void HandOverBalanceOverrides() {
    // Both records are dereferenced unchecked. Their keys have a JSON default, parsed ahead of any
    // remote text, so a remote text that fails to parse still leaves a record here.
    GameBalance::SetRemoteOverrides(*RemoteSettings::GameBalance::RemoteOverrideBalance.Value(),
                                    *RemoteSettings::GameBalance::RemoteBalance.Value());
}

} // namespace

// GameBalance was handed its overrides, so resetting the values alone would leave it with the
// remote ones.
RemoteConfigManager::~RemoteConfigManager() {
    std::ranges::for_each(BaseRemoteConfigObject::All(), &BaseRemoteConfigObject::Reset);
    HandOverBalanceOverrides();
}

Engine::Routine RemoteConfigManager::RunFetchCycle() {
    if (!firebaseManager.Available()) {
        Engine::Log::Error("Remote config disabled. Firebase unavailable.");
        co_return;
    }
    // What an earlier run activated holds until something newer arrives, also for the values that never refresh.
    if (!std::exchange(hasReadStoredValues, true)) {
        // The only pass that includes values without auto refresh, once per manager.
        RefreshValues(true);
    }
    if (!ActivateFetched()) {
        Service().SetDefaults(RemoteSettings::Defaults());
    }

    const std::optional<FetchFailureReason> failure = co_await Service().FetchAsync();
    if (!failure) {
        // An answered fetch with nothing to activate sets this back to false, while fetchAnswered
        // stays true.
        fetchSuccessful = ActivateFetched();
        fetchAnswered = true;
        Engine::Log::Info("{}", StringExtensions::ToColor("Remote config applied", ColorPresets::Guacamole));
        OnFetchAnswered.Raise();
    } else if (failure == FetchFailureReason::Throttled) {
        Engine::Log::Error("Firebase error while loading RemoteConfig. ErrorCode: {}", Engine::EnumName(*failure));
    }
}

bool RemoteConfigManager::ActivateFetched() {
    if (!Service().ActivateFetched()) {
        return false;
    }
    OnFetchStart.Raise();
    RefreshValues(false);
    OnFetchApplied.Raise();
    return true;
}

void RemoteConfigManager::RefreshValues(bool includeFrozen) const {
    for (BaseRemoteConfigObject* value : BaseRemoteConfigObject::All()) {
        if (!value->AutoRefresh() && !includeFrozen) {
            continue;
        }
        // Empty text means no answer or a failed read, and the value keeps what it holds.
        if (const std::string text = TryGetValue(value->Key()); !text.empty()) {
            value->Refresh(text);
        }
    }
    HandOverBalanceOverrides();
}

std::string RemoteConfigManager::TryGetValue(const std::string& key) const {
    try {
        // A throw is caught per key, so one bad key does not stop the refresh of the others.
        return firebaseManager.Available() ? Service().GetValue(key) : "";
    } catch (const std::exception& error) {
        Engine::Log::Error("Firebase failed to get value! {}", key);
        Engine::Log::Error("Failed to get value from remote config. Key={} Value= Exception={}", key,
                           Engine::TypeName(typeid(error)));
        Engine::Log::Exception("Remote config", error);
        return {};
    }
}
