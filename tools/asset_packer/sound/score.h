#pragma once

#include <string_view>
#include <vector>

namespace Packer {

/// One sine of an instrument.
struct Partial {
    double ratio = 1;  ///< To the note's frequency.
    double gain = 1;
    double decay = 0;  ///< Seconds to fall to a third; 0 sustains.
};

/// How the notes of a voice sound. Times are in seconds.
struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;  ///< Gain of a hiss centred on the note's frequency.
    double noiseDecay = 0.02;
    double attack = 0.003;
    double release = 0.05;
    double bend = 0;  ///< Semitones away from its pitch at which a note starts.
    double bendTime = 0.03;
};

struct Note {
    int key = 0;        ///< 69 is A4, 440 Hz.
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds until the release begins.
    double gain = 1;
};

struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
};

/// A sound as its file describes it, with the note patterns spelled out.
struct Score {
    double seconds = 0;
    double peak = 0.5;  ///< Of full scale.
    double reverb = 0;
    bool loop = false;
    std::vector<Voice> voices;

    /// Throws `std::runtime_error` for a description that can't be played.
    static Score Parse(std::string_view json);
};

}  // namespace Packer
