#pragma once

#include "engine/core/Fields.h"

enum class Wave { Sine, Triangle, Square, Saw, Noise };

inline Engine::EnumTable<Wave> NamesOf(Wave) {
    using enum Wave;
    return {{Sine, "sine"}, {Triangle, "triangle"}, {Square, "square"}, {Saw, "saw"}, {Noise, "noise"}};
}

/// How one note sounds. Times are seconds.
struct Instrument {
    void Describe(Engine::Fields& fields) {
        fields.Optional("wave", wave);
        fields.Optional("partials", partials);
        fields.Optional("attack", attack);
        fields.Optional("decay", decay);
        fields.Optional("release", release);
        fields.Optional("glide", glide);
        fields.Optional("vibrato", vibrato);
        fields.Optional("lowpass", lowpass);
        fields.Optional("highpass", highpass);
    }

    Wave wave = Wave::Sine;
    /// Each is a frequency ratio, a gain, and how much faster than the note it dies away.
    std::vector<Engine::Vec3> partials{{1, 1, 0}};
    float attack = 0.004f;
    /// The time in which the note falls to a third; 0 holds it.
    float decay = 0;
    float release = 0.05f;
    /// Semitones by which the pitch moves over the note's length.
    float glide = 0;
    /// Wobbles a second, and their depth in semitones.
    Engine::Vec2 vibrato{0};
    /// The cut-off in hertz at the note's start and end; 0 is none.
    Engine::Vec2 lowpass{0};
    float highpass = 0;
};

/// One instrument playing a line such as "C5 E5 . G4+C5 - -": "." rests, "-" holds, "+" joins a chord, "|" is ignored.
struct Line {
    void Describe(Engine::Fields& fields) {
        fields("play", instrument);
        fields("notes", notes);
        fields.Optional("step", step);
        fields.Optional("at", at);
        fields.Optional("repeat", repeat);
        fields.Optional("transpose", transpose);
        fields.Optional("gain", gain);
        fields.Optional("pan", pan);
    }

    std::string instrument;
    std::string notes;
    /// In the recipe's beats, which are seconds unless it says otherwise.
    float step = 0.08f;
    std::vector<float> at{0};
    int repeat = 1;
    float transpose = 0;
    float gain = 1;
    float pan = 0;
};

/// One sound or piece of music.
struct Recipe {
    void Describe(Engine::Fields& fields) {
        fields("lines", lines);
        fields.Optional("beat", beat);
        fields.Optional("peak", peak);
        fields.Optional("reverb", reverb);
        fields.Optional("variants", variants);
    }

    std::vector<Line> lines;
    float beat = 1;
    /// The level of the loudest sample. Effects overlap, so they stay well below 1.
    float peak = 0.35f;
    float reverb = 0.1f;
    /// Makes Name1, Name2 and so on, each transposed by so many semitones.
    std::vector<float> variants;
};
