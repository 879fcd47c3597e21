/*
 * Holds the session's two sound managers, so that other code can reach both through one object.
 */
#pragma once

#include "ui/audio/MusicManager.h"
#include "ui/audio/SoundEffectsManager.h"

/// The session's sound: background music and one-shot effects.
class AudioManager final : public Engine::Component {
public:
    // The leading colons name the global type, which this method's own name hides inside the
    // class.
    Engine::Ref<::MusicManager> MusicManager() const { return musicManager; }
    Engine::Ref<::SoundEffectsManager> SoundEffectsManager() const { return soundEffectsManager; }

private:
    void OnCreate() override;

    Engine::Ref<::MusicManager> musicManager;
    Engine::Ref<::SoundEffectsManager> soundEffectsManager;
};
