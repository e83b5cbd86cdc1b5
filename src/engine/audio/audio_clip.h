#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// A decoded sound, already in the form that the mixer plays: mono, 16 bits, at `kSampleRate`.
class AudioClip final : public Asset {
public:
    static constexpr int kSampleRate = 44100;

    explicit AudioClip(std::vector<int16_t> samples) : m_Samples(std::move(samples)) {}
    /// Reads a WAV file of any rate and sample type. Needs no audio device. Throws when the bytes are not one.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);

    /// In seconds.
    float length() const { return static_cast<float>(m_Samples.size()) / kSampleRate; }
    std::span<const int16_t> samples() const { return m_Samples; }

    /// The samples resampled so that they play `pitch` times as fast.
    std::vector<int16_t> Pitched(float pitch) const;

private:
    std::vector<int16_t> m_Samples;
};

}  // namespace Engine
