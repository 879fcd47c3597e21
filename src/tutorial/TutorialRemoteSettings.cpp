/*
 * Maps the remote tutorial settings to named fields and turns the text that names a step into its
 * id.
 */
#include "tutorial/TutorialRemoteSettings.h"

#include <cctype>

void CompanionSpeechSettings::Describe(Engine::Fields& fields) {
    fields("speechTerm", speechTerm);
    fields("dialogSkips", dialogSkips);
}

TutorialStepId TutorialRemoteSettings::Step() const {
    // The unsigned parameter matters, since std::tolower is undefined for a negative char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [id, name] : Engine::EnumEntries<TutorialStepId>()) {
        // Numbers are compared as text, so for id 7 "7" matches and "07" does not.
        if (std::ranges::equal(step, name, {}, lower, lower) || step == std::to_string(static_cast<int>(id))) {
            return id;
        }
    }
    return TutorialStepId::Invalid;
}

void TutorialRemoteSettings::Describe(Engine::Fields& fields) {
    fields("step", step);
    fields("skip", skip);
    fields("speechSettings", speechSettings);
}

void TutorialRemoteSettingsList::Describe(Engine::Fields& fields) {
    fields("entries", entries);
}
