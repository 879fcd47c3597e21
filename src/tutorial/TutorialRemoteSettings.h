#pragma once

#include "engine/core/Fields.h"
#include "gamedata/ids/TutorialStepId.h"

/// Which pages of one of the companion's speeches are passed over.
struct CompanionSpeechSettings {
    void Describe(Engine::Fields& fields);

    std::string speechTerm;
    std::vector<bool> dialogSkips;
};

/// How the remote configuration tunes one tutorial step.
struct TutorialRemoteSettings {
    /// The text may be a step's name in any case, or its number. Anything else is Invalid, which matches no step.
    TutorialStepId Step() const;
    void Describe(Engine::Fields& fields);

    std::string step;
    bool skip = false;
    std::vector<CompanionSpeechSettings> speechSettings;
};

struct TutorialRemoteSettingsList {
    void Describe(Engine::Fields& fields);

    std::vector<TutorialRemoteSettings> entries;
};
