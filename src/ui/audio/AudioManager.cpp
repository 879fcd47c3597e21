/*
 * Finds the music and effects managers among its children, once, on creation.
 */
#include "ui/audio/AudioManager.h"

ENGINE_REGISTER(AudioManager);

void AudioManager::OnCreate() {
    musicManager = GetInChildren<::MusicManager>();
    soundEffectsManager = GetInChildren<::SoundEffectsManager>();
}
