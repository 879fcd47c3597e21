/*
 * Renders a recipe into stereo samples. The text of each line is parsed into notes counted in
 * steps, which are then scaled to seconds and added one by one to a shared mix that grows as
 * needed. Reverb, trimming and scaling to the peak follow in that order, because each needs the
 * finished result of the one before. Noise is seeded from a note's position, so a recipe gives the
 * same samples on every run.
 */
#include "sound/Synthesizer.h"

#include <numbers>
#include <random>
#include <sstream>

using Engine::Vec2;

namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

struct Note {
    /// Semitones above the A of 440 Hz.
    float pitch;
    // Both times are in steps when they leave ParseNotes and in seconds when they reach PlayNote.
    float start;
    float length;
};

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

float PitchOf(const std::string& name) {
    // A letter's position is its distance from C in semitones, and the blanks stand for the black
    // keys: E is at 4, F at 5, A at 9.
    constexpr std::string_view Scale = "C D EF G A B";
    const std::size_t degree = name.empty() ? Scale.npos : Scale.find(name.front());
    if (degree == Scale.npos || !std::isdigit(name.back())) {
        throw std::invalid_argument("'" + name + "' is not a note");
    }
    // The name has at least two characters here, since it starts with a letter and ends with a
    // digit.
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // A4 gives 9 - 9 = 0, C5 gives 0 - 9 + 12 = 3, and G#3 gives 7 - 9 + 1 - 12 = -13. The octave
    // is a single digit.
    return static_cast<float>(static_cast<int>(degree) - 9 + accidental + 12 * (name.back() - '4'));
}

/// The line's notes and their whole length, in steps.
std::pair<std::vector<Note>, float> ParseNotes(const std::string& text) {
    std::vector<Note> notes;
    std::size_t heldFrom = 0;
    float now = 0;
    std::istringstream words(text);
    // Every word but the bar takes one step, rests and holds included.
    for (std::string word; words >> word; now += word != "|") {
        if (word == "-") {
            // Lengthens all notes of the latest chord. After a rest heldFrom equals the number of
            // notes, so a hold only lets time pass.
            std::for_each(notes.begin() + std::ptrdiff_t(heldFrom), notes.end(), [](Note& note) { ++note.length; });
        } else if (word != "|") {
            heldFrom = notes.size();
            // A rest becomes an empty chord: it adds no notes but still moves heldFrom past the
            // earlier ones.
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({PitchOf(name), now, 1});
            }
        }
    }
    return {notes, now};
}

// Expects a phase from 0 up to 1 and returns a value from -1 to 1. Noise draws a new value on each
// call and ignores the phase.
float Oscillate(Wave wave, float phase, std::minstd_rand& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(phase * Turn);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square: return phase < 0.5f ? 1 : -1;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Noise: return static_cast<float>(noise() % 2001) / 1000 - 1;
    }
    return 0;
}

/// Two gentle poles.
class LowPass {
public:
    float Filter(float sample, float cutOff) {
        // The share of the distance to its input that each pole covers in one sample: about 13%
        // for a cut-off of 1000 Hz, and more for a higher one.
        const float pull = 1 - std::exp(-Turn * cutOff / SampleRate);
        first += (sample - first) * pull;
        return second += (first - second) * pull;
    }

private:
    float first = 0;
    float second = 0;
};

void PlayNote(const Instrument& instrument, const Note& note, Vec2 gain, Samples& mix) {
    const std::size_t first = SamplesIn(note.start);
    const std::size_t count = SamplesIn(note.length + instrument.release);
    // Notes overlap, so the mix may only grow; a short note must not cut off a longer one before
    // it.
    mix.resize(std::max(mix.size(), first + count));

    std::vector<float> phases(instrument.partials.size());
    std::minstd_rand noise(static_cast<unsigned>(first + 1));
    LowPass treble;
    LowPass bass;
    for (std::size_t index = 0; index < count; ++index) {
        const float time = static_cast<float>(index) / SampleRate;
        const float progress = std::min(time / note.length, 1.0f);
        const float wobble = instrument.vibrato.y * std::sin(time * instrument.vibrato.x * Turn);
        // Twelve semitones double the frequency. Pitch 3, which is C5, gives about 523 Hz.
        const float hertz = 440 * std::exp2((note.pitch + instrument.glide * progress + wobble) / 12);

        float sample = 0;
        for (std::size_t partial = 0; partial < phases.size(); ++partial) {
            const Engine::Vec3 shape = instrument.partials[partial];
            // Partials from 17640 Hz up are left out, as those above half the sample rate would
            // fold back into audible false tones.
            if (hertz * shape.x < SampleRate / 2.5f) {
                sample += Oscillate(instrument.wave, phases[partial], noise) * shape.y * std::exp(-time * shape.z);
            }
            // Adding up the phase keeps the wave unbroken while glide and vibrato change the
            // pitch. It also advances for a silent partial.
            phases[partial] = glm::fract(phases[partial] + hertz * shape.x / SampleRate);
        }
        if (instrument.lowpass.x > 0) {
            sample = treble.Filter(sample, Engine::Lerp(instrument.lowpass.x, instrument.lowpass.y, progress));
        }
        if (instrument.highpass > 0) {
            // What the low-pass lets through is taken away, which leaves the highs.
            sample -= bass.Filter(sample, instrument.highpass);
        }
        // Stays at 1 until the note's length is over, then falls to 0 during the release. It is
        // squared below, so halfway through the release a quarter is left.
        const float fadeOut = 1 - Engine::Clamp01((time - note.length) / instrument.release);
        const float envelope = Engine::Clamp01(time / instrument.attack) * fadeOut * fadeOut *
                               (instrument.decay > 0 ? std::exp(-time / instrument.decay) : 1);
        mix[first + index] += gain * sample * envelope;
    }
}

void PlayLine(const Line& line, const Instrument& instrument, float beat, float transpose, Samples& mix) {
    const auto [notes, steps] = ParseNotes(line.notes);
    const float step = line.step * beat;
    // Pan runs from -1 to 1, and the squares of both gains add up to the same sum throughout: the
    // centre gives 1 and 1, hard right gives 0 and about 1.41.
    const Vec2 gain = line.gain * Vec2(std::sqrt(1 - line.pan), std::sqrt(1 + line.pan));
    for (const float at : line.at) {
        for (int round = 0; round < line.repeat; ++round) {
            const float start = at * beat + static_cast<float>(round) * steps * step;
            for (const Note& note : notes) {
                const float pitch = note.pitch + line.transpose + transpose;
                PlayNote(instrument, {pitch, start + note.start * step, note.length * step}, gain, mix);
            }
        }
    }
}

/// A small room: damped echoes of unrelated lengths, which cross sides as they go round.
void AddReverb(Samples& mix, float amount) {
    constexpr std::size_t Delays[] = {1433, 1789, 2083, 2531, 3067, 3779};
    constexpr float Feedback = 0.74f;
    mix.resize(mix.size() + SamplesIn(1.5f));
    // Each loop is fed from this copy, so the echoes run side by side and do not feed one another.
    const Samples dry = mix;
    for (const std::size_t delay : Delays) {
        Samples loop(delay);
        Vec2 damped{0};
        for (std::size_t index = 0; index < dry.size(); ++index) {
            // This slot holds what was written one delay ago, so it has to be read before it is
            // overwritten below.
            Vec2& echo = loop[index % delay];
            damped += (echo - damped) * 0.45f;
            mix[index] += damped * amount * 0.4f;
            // The sides swap on each round, one with its sign turned. Feedback has to stay below
            // 1, or the echoes would never die away.
            echo = dry[index] + Vec2(damped.y, -damped.x) * Feedback;
        }
    }
}

float Level(Vec2 sample) {
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

} // namespace

Samples Synthesize(const Recipe& recipe, const Instruments& instruments, float transpose) {
    Samples mix;
    for (const Line& line : recipe.lines) {
        if (!instruments.contains(line.instrument)) {
            throw std::invalid_argument("there is no instrument '" + line.instrument + "'");
        }
        PlayLine(line, instruments.at(line.instrument), recipe.beat, transpose, mix);
    }
    AddReverb(mix, recipe.reverb);

    // The reverb's tail has been added by now, so the mix is not empty even without notes, as max
    // requires.
    const float loudest = Level(std::ranges::max(mix, {}, Level));
    if (!(loudest > 0)) {
        throw std::invalid_argument("it is silent");
    }
    // Cuts the inaudible end of the tail. The loop stops at the loudest sample at the latest,
    // because loudest is above 0.
    while (Level(mix.back()) < loudest / 2000) {
        mix.pop_back();
    }
    for (Vec2& sample : mix) {
        // One factor for both sides keeps the panning: a peak of 0.35 with a loudest sample of 1.4
        // multiplies everything by 0.25.
        sample *= recipe.peak / loudest;
    }
    return mix;
}
