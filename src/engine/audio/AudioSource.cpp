/*
 * Plays clips on a fixed set of mixer channels and remembers in a shared table which source
 * started each one. A source judges whether its clip is playing by the clock, not by the mixer, so
 * the answer is the same without a device. The table is not cleared when a sound ends by itself,
 * so an entry alone does not prove that its source still sounds. Calls to the mixer depend on the
 * device having been opened.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>

namespace Engine {
namespace {

constexpr int ChannelCount = 32;

bool isDeviceOpen = false;

/// Who started what is sounding on each channel, and when.
struct Voice {
    Ref<const AudioSource> source;
    const AudioClip* clip = nullptr;
    int frame = 0;
};
std::array<Voice, ChannelCount> voices;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

/// From the header that the sound baker writes.
float WaveLength(const std::filesystem::path& file) {
    constexpr int HeaderSize = 44;
    constexpr int BytesPerSecondOffset = 28;
    std::uint32_t bytesPerSecond = 0;
    std::ifstream(file, std::ios::binary).seekg(BytesPerSecondOffset).read(reinterpret_cast<char*>(&bytesPerSecond), 4);
    if (bytesPerSecond == 0) {
        throw DataError(file.string() + " is not a sound");
    }
    // At 176400 bytes per second, a file of 352844 bytes loses its 44 of header and lasts 2
    // seconds.
    return static_cast<float>(std::filesystem::file_size(file) - HeaderSize) / static_cast<float>(bytesPerSecond);
}

} // namespace

ENGINE_REGISTER(AudioSource);

std::unique_ptr<AudioClip> AudioClip::LoadFrom(const std::string& path) {
    const auto file = Assets::Locate(path + ".wav");
    if (!file) {
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->file = *file;
    clip->length = WaveLength(*file);
    return clip;
}

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("loop", loop);
    fields.Optional("playOnActivate", playOnActivate);
    fields.Action("Play", this, &AudioSource::Play);
}

void AudioSource::OnActivate() {
    if (playOnActivate) {
        Play();
    }
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (OwnsChannel()) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void AudioSource::Play() {
    if (OwnsChannel()) {
        Mix_HaltChannel(channel);
    }
    if (clip) {
        channel = StartVoice(*clip, volume, loop);
        // Set even when no channel was free, so the clip runs its time unheard. A loop never
        // reaches infinity and counts as playing until Stop.
        endTime = loop ? std::numeric_limits<double>::infinity() : Time::Real() + clip->Length();
    }
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    // Copies that start in one frame would add up in phase, to one sound that clips.
    const auto startsNow = [&](const Voice& voice) {
        // Looks at the voices of all sources, so two sources asking for one sound in the same
        // frame start it once.
        return voice.clip == oneShot && voice.frame == Time::FrameCount();
    };
    if (oneShot && std::ranges::none_of(voices, startsNow)) {
        StartVoice(*oneShot, volume * volumeScale, false);
    }
}

void AudioSource::Stop() {
    endTime = 0;
    for (int index = 0; isDeviceOpen && index < ChannelCount; ++index) {
        if (voices[index].source == this) {
            Mix_HaltChannel(index);
            voices[index] = {};
        }
    }
}

bool AudioSource::IsPlaying() const {
    return Time::Real() < endTime;
}

bool AudioSource::OwnsChannel() const {
    // The channel must be checked before it is used as an index. IsPlaying rules out an old entry,
    // or a one-shot of this source that took the channel after the clip ended.
    return isDeviceOpen && channel >= 0 && voices[channel].source == this && IsPlaying();
}

int AudioSource::StartVoice(const AudioClip& sound, float gain, bool repeats) {
    // Gives -1 when all channels are busy; the new sound is then dropped and none that is playing
    // is cut off.
    const int free = isDeviceOpen ? Mix_GroupAvailable(-1) : -1;
    if (free < 0) {
        return -1;
    }
    if (!sound.samples) {
        sound.samples = Mix_LoadWAV(sound.file.c_str());
    }
    voices[free] = {this, &sound, Time::FrameCount()};
    // A channel keeps the volume of its last sound, so it is set before the new one starts.
    Mix_Volume(free, MixerVolume(gain));
    return Mix_PlayChannel(free, sound.samples, repeats ? -1 : 0);
}

void Audio::Open() {
    isDeviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (isDeviceOpen) {
        // Must match the size of the voices table, which is indexed by the mixer's channel
        // numbers.
        Mix_AllocateChannels(ChannelCount);
    } else {
        Log::Info("There is no sound device, so the game is silent.");
    }
}

void Audio::Close() {
    if (std::exchange(isDeviceOpen, false)) {
        Mix_CloseAudio();
    }
}

void Audio::SetPaused(bool paused) {
    if (isDeviceOpen) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }
}

} // namespace Engine
