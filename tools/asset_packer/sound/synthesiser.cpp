/*
 * Renders a score by adding sines and filtered noise for each note, mixing the notes at their
 * start times and writing the mix as 16-bit samples. The mix is a buffer of floats that every
 * stage changes in place and that grows as notes and echoes need room. Reverb has to come before
 * the cut to length, so that a loop can take up its tail. Loudness is settled last, when the
 * greatest sample is known.
 */
#include "asset_packer/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "asset_packer/sound/score.h"

namespace Packer {
namespace {

using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReverbTail = 2.5;
constexpr double kFadeOut = 0.03;

size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// What a level is multiplied by per sample to fall to a third in `seconds`.
double DecayPerSample(double seconds) {
    // A time of 0 gives a factor of 1, which never fades. Otherwise the level falls to 1/e, about
    // 0.37, in the given time.
    return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

/// Rises from 0 to 1 without a corner, which would be heard as a click.
double Ramp(double t) {
    // The slope is zero at both ends; halfway, at 0.5, the result is 0.5.
    return t >= 1 ? 1 : t * t * (3 - 2 * t);
}

void AddPartial(Samples& out, const Instrument& instrument, const Partial& partial, double frequency) {
    const double turn = kTurn * frequency * partial.ratio / kSampleRate;
    // A sine at or above half the sample rate can't be represented and would sound as a false
    // lower tone.
    if (turn >= std::numbers::pi) {
        return;
    }
    const double decay = DecayPerSample(partial.decay);
    const double bendDecay = DecayPerSample(instrument.bendTime);
    // The share by which the frequency is off at the start: 12 semitones give 1, twice the pitch,
    // and -12 give -0.5, half of it. It shrinks towards 0 in the loop.
    double bend = std::exp2(instrument.bend / 12) - 1;
    double level = partial.gain;
    double phase = 0;
    for (float& sample : out) {
        sample += static_cast<float>(level * std::sin(phase));
        // Adding up the phase keeps the wave continuous while the bend changes its frequency.
        phase += turn * (1 + bend);
        level *= decay;
        bend *= bendDecay;
    }
}

/// White noise through a resonator.
void AddNoise(Samples& out, const Instrument& instrument, double frequency) {
    constexpr double kResonance = 0.8;
    // The resonance must stay below 1, or the filter's output would grow without end.
    const double feedback = 2 * kResonance * std::cos(kTurn * frequency / kSampleRate);
    const double decay = DecayPerSample(instrument.noiseDecay);
    // Default seeding gives the same noise on every run, which keeps the output repeatable.
    std::minstd_rand random;
    double level = instrument.noise;
    double last = 0;
    double beforeLast = 0;
    for (float& sample : out) {
        const double white = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double next = (1 - kResonance) * white + feedback * last - kResonance * kResonance * beforeLast;
        // Subtracting the output of two samples ago removes any constant offset and the very
        // highest frequencies.
        sample += static_cast<float>(level * (next - beforeLast));
        beforeLast = last;
        last = next;
        level *= decay;
    }
}

Samples RenderNote(const Instrument& instrument, const Note& note) {
    Samples out(SampleAt(note.length + instrument.release));
    // Twelve keys double the frequency: key 69 gives 440 Hz and key 81 gives 880 Hz.
    const double frequency = 440 * std::exp2((note.key - 69) / 12.0);
    for (const Partial& partial : instrument.partials) {
        AddPartial(out, instrument, partial, frequency);
    }
    if (instrument.noise != 0) {
        AddNoise(out, instrument, frequency);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double left = note.length + instrument.release - time;
        // The second ramp stays at 1 until the note's length has passed and then falls to 0 over
        // the release. Both are multiplied, so a note shorter than its attack never reaches full
        // level.
        out[i] *= static_cast<float>(Ramp(time / instrument.attack) * Ramp(left / instrument.release));
    }
    return out;
}

void MixVoice(Samples& mix, const Voice& voice) {
    std::map<std::pair<int, double>, Samples> rendered;  // A tune repeats its few notes many times.
    for (const Note& note : voice.notes) {
        // Gain and start are left out of the key because they are applied only while mixing. The
        // instrument is missing too, so the map must not be shared between voices.
        Samples& samples = rendered[{note.key, note.length}];
        if (samples.empty()) {
            samples = RenderNote(voice.instrument, note);
        }
        const size_t start = SampleAt(note.start);
        // The buffer has to grow before the pointer into it is taken, since resizing may move the
        // data.
        mix.resize(std::max(mix.size(), start + samples.size()));
        float* out = mix.data() + start;
        for (const float sample : samples) {
            *out++ += sample * static_cast<float>(note.gain);
        }
    }
}

/// A small room: parallel damped echoes of lengths that share no factor.
void AddReverb(Samples& mix, double amount) {
    constexpr size_t kDelays[] = {1433, 1601, 1867, 2053, 2251, 2399};
    constexpr float kFeedback = 0.74f;
    constexpr float kDamping = 0.35f;
    // Room for the tail is added before the copy is made, so that the echoes can ring on after the
    // last note.
    mix.resize(mix.size() + SampleAt(kReverbTail));
    const Samples dry = mix;
    const auto gain = static_cast<float>(amount / std::size(kDelays));
    for (const size_t delay : kDelays) {
        Samples line = dry;
        float damped = 0;
        for (size_t i = delay; i < mix.size(); ++i) {
            // A low-pass filter: each echo loses more of its high tones. The line is read after
            // earlier echoes were written to it, so they repeat, weaker each time.
            damped += (1 - kDamping) * (line[i - delay] - damped);
            line[i] += damped * kFeedback;
            mix[i] += damped * gain;
        }
    }
}

/// A loop carries what rings past its end into its beginning, so that it has no seam; any other sound fades out.
void CutToLength(Samples& mix, const Score& score) {
    const size_t length = SampleAt(score.seconds);
    for (size_t i = length; score.loop && i < mix.size(); ++i) {
        // With a length of 100 samples, sample 250 is added to sample 50. The targets lie below
        // the length and are never read again as sources.
        mix[i % length] += mix[i];
    }
    // This also pads a mix that ended early with silence.
    mix.resize(length);
    const size_t fade = score.loop ? 0 : std::min(length, SampleAt(kFadeOut));
    for (size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the last sample is multiplied by 0.
        mix[length - 1 - i] *= static_cast<float>(Ramp(static_cast<double>(i) / static_cast<double>(fade)));
    }
}

std::string EncodeWav(const Samples& mix, double peak) {
    float loudest = 0;
    for (const float sample : mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silence can't be scaled to a peak; the division below would be by zero.
    if (loudest == 0) {
        throw std::runtime_error("the sound is silent");
    }

    std::string wav;
    // Writes the lowest byte first, as WAV requires. A negative sample wraps when made unsigned,
    // and its low two bytes are then its 16-bit two's complement.
    const auto put = [&wav](int bytes, uint32_t value) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>(value >> (8 * i)));
        }
    };
    const auto dataSize = static_cast<uint32_t>(mix.size() * 2);
    wav += "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, and the samples.
    put(4, 36 + dataSize);
    wav += "WAVEfmt ";
    put(4, 16);  // Size of this chunk.
    put(2, 1);   // Plain samples.
    put(2, 1);   // Channels.
    put(4, kSampleRate);
    put(4, kSampleRate * 2);  // Bytes a second.
    put(2, 2);                // Bytes a sample.
    put(2, 16);               // Bits a sample.
    wav += "data";
    put(4, dataSize);
    // With a peak of 0.5 and a loudest sample of 2, the scale is 8191.75, and that sample becomes
    // 16384.
    const double scale = peak * INT16_MAX / loudest;
    for (const float sample : mix) {
        put(2, static_cast<uint32_t>(std::lround(sample * scale)));
    }
    return wav;
}

}  // namespace

std::string SynthesiseSound(std::string_view json) {
    const Score score = Score::Parse(json);
    Samples mix;
    for (const Voice& voice : score.voices) {
        MixVoice(mix, voice);
    }
    if (score.reverb > 0) {
        AddReverb(mix, score.reverb);
    }
    CutToLength(mix, score);
    return EncodeWav(mix, score.peak);
}

}  // namespace Packer
