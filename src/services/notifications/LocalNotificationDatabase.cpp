/*
 * Loads the reminder texts from a JSON asset and picks one at random among those of the wanted
 * kind; title and body are translated only when they are asked for.
 */
#include "services/notifications/LocalNotificationDatabase.h"

#include "engine/text/Localization.h"
#include "foundation/Collections.h"
#include "foundation/data/DatabaseAssetCollection.h"

namespace {

struct LocalNotificationModel {
    void Describe(Engine::Fields& fields) { fields("LocalNotifications", localNotifications); }

    std::vector<LocalNotificationDatabaseEntry> localNotifications;
};

} // namespace

void LocalNotificationDatabaseEntry::Describe(Engine::Fields& fields) {
    fields("NotificationType", notificationType);
    fields("Title", title);
    fields("Body", body);
}

std::string LocalNotificationDatabaseEntry::LocalizedTitle() const {
    return Engine::Localization::Translate(title);
}

std::string LocalNotificationDatabaseEntry::LocalizedBody() const {
    return Engine::Localization::Translate(body);
}

const LocalNotificationDatabaseEntry& LocalNotificationDatabase::GetRandomNotification(LocalNotificationType type) {
    // Loaded at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls don't load the asset again.
    static const auto model = DatabaseAssetCollection::FromJson<LocalNotificationModel>(Path);
    return EnumerableExtensions::Random(model.localNotifications,
                                        [type](const auto& entry) { return entry.notificationType == type; });
}
