#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/audio/BaseAudioManager.h"

/// Plays the background tracks one after another: the first three times, then the second, then any.
class MusicManager final : public BaseAudioManager {
public:
    bool IsAudioEnabled() const override;
    void SetSoundActive(bool active) override;
    void Stop() override;
    void PlayMusic();

    /// The speed is the change of volume in each frame. A new fade replaces a running one.
    void FadeVolumeOut(float factorSpeed) { volumeRoutine.Start(DecreaseVolumeRoutine(factorSpeed)); }
    void FadeVolumeIn(float factorSpeed) { volumeRoutine.Start(IncreaseVolumeRoutine(factorSpeed)); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    const Engine::AudioClip* ChooseMusic() const;
    Engine::Routine PlayMusicOnRepeat();
    Engine::Routine DecreaseVolumeRoutine(float factor);
    Engine::Routine IncreaseVolumeRoutine(float factor);

    std::vector<const Engine::AudioClip*> musicClips;
    int musicPlayCount = 0;
    UniqueCoroutine chooseMusicRoutine{*this};
    UniqueCoroutine volumeRoutine{*this};
};
