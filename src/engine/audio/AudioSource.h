#pragma once

#include "engine/scene/Component.h"

struct Mix_Chunk;

namespace Engine {

/// A sound or a piece of music, baked at build time from the recipe at its resource path.
class AudioClip final : public Asset {
public:
    static std::unique_ptr<AudioClip> LoadFrom(const std::string& path);

    /// In seconds.
    float Length() const { return length; }

private:
    friend class AudioSource;

    std::filesystem::path file;
    float length = 0;
    mutable Mix_Chunk* samples = nullptr;
};

/// Plays one clip of its own and any number of overlapping one-shots. With no sound device it keeps time in silence.
class AudioSource final : public Component {
public:
    const AudioClip* Clip() const { return clip; }
    void SetClip(const AudioClip* newClip) { clip = newClip; }
    float Volume() const { return volume; }
    /// Kept within 0 and 1.
    void SetVolume(float newVolume);

    void Play();
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the source's own clip is sounding.
    bool IsPlaying() const;

private:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    bool OwnsChannel() const;
    int StartVoice(const AudioClip& sound, float gain, bool repeats);

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnActivate = false;

    int channel = -1;
    double endTime = 0;
};

/// The sound device. Until it is opened, and when there is none, the game is silent.
namespace Audio {
void Open();
void Close();
void SetPaused(bool paused);
} // namespace Audio

} // namespace Engine
