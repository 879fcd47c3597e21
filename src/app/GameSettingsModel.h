#pragma once

#include "engine/core/Fields.h"

#include <string>

/// The player's choices for this device. They are kept in the stored preferences, so they survive a new save.
struct GameSettingsModel {
    void Describe(Engine::Fields& fields) {
        fields("IsNotificationActive", isNotificationActive);
        fields("IsSoundActive", isSoundActive);
        fields("IsMusicActive", isMusicActive);
        fields("IsPowerSavingActive", isPowerSavingActive);
        fields("ActiveLanguage", activeLanguage);
    }

    bool isNotificationActive = true;
    bool isSoundActive = true;
    bool isMusicActive = true;
    bool isPowerSavingActive = false;
    std::string activeLanguage;
};
