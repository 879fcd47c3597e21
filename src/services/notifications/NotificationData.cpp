/*
 * Converts a reminder's local flag and kind to a dictionary of texts and back, so that they can
 * travel with the device's notification until it is opened.
 */
#include "services/notifications/NotificationData.h"

#include "engine/core/Format.h"

#include <charconv>

Engine::EnumTable<LocalNotificationType> NamesOf(LocalNotificationType) {
    using enum LocalNotificationType;
    return {{Invalid, "Invalid"},
            {DailyReturnNotification, "DailyReturnNotification"},
            {BuildFinished, "BuildFinished"},
            {MissingPayload, "MissingPayload"},
            {DailyRewardReady, "DailyRewardReady"},
            {DailyMissionReady, "DailyMissionReady"},
            {AdBoostReady, "AdBoostReady"},
            {BatteriesAvailable, "BatteriesAvailable"}};
}

NotificationData NotificationData::FromDictionary(const NotificationPayload& dictionary) {
    NotificationData data;
    if (const auto flag = dictionary.find(IsLocalKey); flag != dictionary.end()) {
        // Case is ignored, so "True" and "true" both count, and other text gives false. The letter
        // is taken as unsigned char because std::tolower is not defined for negative characters.
        data.isLocal = std::ranges::equal(flag->second, std::string_view("true"), {},
                                          [](unsigned char letter) { return std::tolower(letter); });
    }
    if (const auto type = dictionary.find(NotificationTypeKey); type != dictionary.end()) {
        const std::string& text = type->second;
        int number = 0;
        // The kind may come as a name or as a number: "3" gives DailyRewardReady. Text that is
        // neither leaves the number at 0, which is DailyReturnNotification.
        std::from_chars(text.data(), text.data() + text.size(), number);
        data.notificationType = Engine::ParseEnum<LocalNotificationType>(text).value_or(LocalNotificationType{number});
    }
    return data;
}

NotificationPayload NotificationData::ToDictionary() const {
    // The kind is written by name, so after a renaming, reminders already scheduled on a device
    // would fall back to 0 when opened.
    return {{IsLocalKey, Engine::ToText(isLocal)}, {NotificationTypeKey, Engine::EnumName(notificationType)}};
}

void NotificationData::Describe(Engine::Fields& fields) {
    fields(IsLocalKey, isLocal);
    fields(NotificationTypeKey, notificationType);
}
