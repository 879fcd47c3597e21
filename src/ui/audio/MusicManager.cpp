/*
 * Keeps background music going while the player's music switch is on. A routine looks once a
 * second whether the source has fallen silent and, if so, starts the next track, chosen by how
 * many have been started. The switch starts or stops that routine, and separate routines fade the
 * source's volume.
 */
#include "ui/audio/MusicManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSettings.h"
#include "foundation/Collections.h"

ENGINE_REGISTER(MusicManager);

void MusicManager::Describe(Engine::Fields& fields) {
    BaseAudioManager::Describe(fields);
    fields("musicClips", musicClips);
}

void MusicManager::OnStart() {
    ApplicationSession::Settings().OnMusicChange.Add(this, &MusicManager::SetSoundActive);
    PlayMusic();
}

bool MusicManager::IsAudioEnabled() const {
    return ApplicationSession::Settings().IsMusicActive();
}

void MusicManager::SetSoundActive(bool active) {
    if (active) {
        // PlayMusic asks the setting again, so the setting must already read as on by now.
        PlayMusic();
    } else {
        Stop();
    }
}

void MusicManager::Stop() {
    BaseAudioManager::Stop();
    // Left running, the routine would find the source silent and start another track.
    chooseMusicRoutine.Stop();
}

void MusicManager::PlayMusic() {
    if (IsAudioEnabled() && !musicClips.empty()) {
        chooseMusicRoutine.Start(PlayMusicOnRepeat());
    }
}

const Engine::AudioClip* MusicManager::ChooseMusic() const {
    constexpr int FirstTrackPlays = 3;
    // Counts 0, 1 and 2 give the first track, 3 the second, and from 4 on a random one. With a
    // single clip, count 3 falls back to the first. Stopping doesn't reset the count.
    if (musicPlayCount > FirstTrackPlays) {
        return EnumerableExtensions::Random(musicClips);
    }
    return musicPlayCount == FirstTrackPlays && musicClips.size() > 1 ? musicClips[1] : musicClips.front();
}

Engine::Routine MusicManager::PlayMusicOnRepeat() {
    while (true) {
        if (!audioSource->IsPlaying()) {
            audioSource->SetClip(ChooseMusic());
            // Each new track starts at the configured volume, whatever a fade has left.
            audioSource->SetVolume(Volume());
            audioSource->Play();
            ++musicPlayCount;
        }
        co_await Engine::Seconds(1);
    }
}

Engine::Routine MusicManager::DecreaseVolumeRoutine(float factor) {
    // The factor must be above zero for the loop to end. From 1, a factor of 0.002 takes about 500
    // frames.
    while (audioSource->Volume() > 0) {
        audioSource->SetVolume(audioSource->Volume() - factor);
        co_await Engine::NextFrame();
    }
}

Engine::Routine MusicManager::IncreaseVolumeRoutine(float factor) {
    while (audioSource->Volume() < Volume()) {
        audioSource->SetVolume(audioSource->Volume() + factor);
        co_await Engine::NextFrame();
    }
}
