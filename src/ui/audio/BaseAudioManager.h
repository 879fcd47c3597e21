#pragma once

#include "engine/audio/AudioSource.h"

/// Plays through the audio source on its object, and obeys one of the player's switches.
class BaseAudioManager : public Engine::Component {
public:
    float Volume() const { return volume; }
    virtual bool IsAudioEnabled() const = 0;
    virtual void SetSoundActive(bool active) = 0;
    virtual void Stop() { audioSource->Stop(); }

protected:
    void Describe(Engine::Fields& fields) override { fields("volume", volume); }
    void OnCreate() override { audioSource = Get<Engine::AudioSource>(); }

    Engine::Ref<Engine::AudioSource> audioSource;

private:
    float volume = 1;
};
