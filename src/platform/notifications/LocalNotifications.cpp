/*
 * Keeps reminders in a list that is written whole to a file after each change, and simulates the
 * arrival of a push token. Initialize fills the list and has to come first, since a later call
 * would replace what was scheduled in between. Writing happens on a worker from a finished copy of
 * the list.
 */
#include "platform/notifications/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Worker.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "platform/Platform.h"

namespace {

std::filesystem::path StorePath() {
    return Engine::Application::DataFolder() / "Notifications.json";
}

} // namespace

bool LocalNotificationStore::Initialize() {
    try {
        Engine::FromJson(Engine::ReadOrSetAside(StorePath()).value_or("[]"), pending, {.isStored = true});
    } catch (const std::exception& error) {
        Engine::Log::Warning("The stored notifications are dropped: {}", error.what());
        // A failure midway may have filled part of the list, so it is emptied.
        pending.clear();
    }
    // Checked last, so the stored reminders are loaded even when the answer is false.
    return Platform::Condition("notifications") != "off";
}

bool LocalNotificationStore::AreNotificationsAllowed() const {
    return Platform::IsWorking("notifications");
}

void LocalNotificationStore::Schedule(DeviceNotification notification) {
    std::erase_if(pending, [&](const DeviceNotification& other) { return other.id == notification.id; });
    pending.push_back(std::move(notification));
    Store();
}

void LocalNotificationStore::CancelAll() {
    // An empty list is not written again.
    if (!std::exchange(pending, {}).empty()) {
        Store();
    }
}

void LocalNotificationStore::Open(int id) {
    if (const auto found = std::ranges::find(pending, id, &DeviceNotification::id); found != pending.end()) {
        // Taken out and stored before the event, because a handler may schedule or cancel, which
        // changes the list and would leave the iterator dangling.
        const DeviceNotification opened = std::move(*found);
        pending.erase(found);
        Store();
        OnOpened.Raise(opened);
    }
}

void LocalNotificationStore::Store() const {
    // Losing a reminder costs little, so this write is not waited for as the save is; but a full disk or a power cut
    // must leave the reminders that were stored before.
    Engine::Worker::Post([path = StorePath(), json = Engine::ToJson(pending)] {
        try {
            Engine::Files().WriteAtomically(path, json);
        } catch (const std::system_error& error) {
            Engine::Log::Warning("The notifications could not be stored: {}", error.what());
        }
    });
}

Engine::Routine LocalPushMessages::Register() {
    co_await Engine::NextFrame();
    // Without a network no token is raised, and nothing here tries again later.
    if (Platform::IsWorking("network")) {
        OnToken.Raise(Engine::Random::NewGuid());
    }
}
