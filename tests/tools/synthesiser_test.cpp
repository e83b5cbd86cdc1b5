/*
 * Tests the synthesiser by ear, as it were: a JSON description becomes a WAV, `AudioClip` decodes
 * it, and the samples are measured for length, peak and pitch.
 */
#include "asset_packer/sound/synthesiser.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"

namespace Packer {
namespace {

using Engine::AudioClip;

/// The frequency heard between two moments, by counting how often the wave rises through zero.
double Frequency(const AudioClip& clip, double from, double to) {
    const std::span<const int16_t> samples = clip.samples();
    int rises = 0;
    for (auto i = static_cast<size_t>(from * AudioClip::kSampleRate); i < to * AudioClip::kSampleRate; ++i) {
        // A wave rises through zero once in each period, so 352 rises in 0.8 seconds give 440. The
        // next sample is read too, so `to` must lie before the end of the clip.
        rises += samples[i] <= 0 && samples[i + 1] > 0;
    }
    return rises / (to - from);
}

TEST(SynthesiserTest, PlaysNotesHoldsAndRestsAtThePeakAskedFor) {
    // At half a second a step, A4 sounds and is held until 1.0, the dot rests until 1.5 and Bb5
    // fills the rest. The bar takes no time, and the comma halves the peak.
    const auto clip = AudioClip::FromWav(SynthesiseSound(R"({"seconds": 2, "peak": 0.25, "voices": [
        {"partials": [[1, 1, 0]], "release": 0.001, "step": 0.5, "notes": "A4 - | . Bb5,"}]})"));
    EXPECT_EQ(clip->length(), 2);
    EXPECT_NEAR(std::ranges::max(clip->samples()), INT16_MAX / 4, 2);
    EXPECT_NEAR(std::ranges::max(clip->samples().last(AudioClip::kSampleRate / 2)), INT16_MAX / 8, 2);
    EXPECT_NEAR(Frequency(*clip, 0.1, 0.9), 440, 2);
    EXPECT_EQ(Frequency(*clip, 1.1, 1.4), 0);
    EXPECT_NEAR(Frequency(*clip, 1.55, 1.95), 932, 3);
}

TEST(SynthesiserTest, ALoopCarriesItsTailToItsStart) {
    // The note ends with the clip, at 1.0, and the first step is a rest. What sounds at the start
    // can therefore only be the release of 0.3 seconds, wrapped round.
    const auto clip = AudioClip::FromWav(SynthesiseSound(R"({"seconds": 1, "loop": true, "voices": [
        {"partials": [[1, 1, 0]], "release": 0.3, "step": 0.5, "notes": ". A3"}]})"));
    EXPECT_EQ(clip->length(), 1);
    EXPECT_NEAR(Frequency(*clip, 0, 0.2), 220, 5);
}

TEST(SynthesiserTest, SaysWhatIsWrongWithADescription) {
    // The first case also has no voices, so the missing length is reported before the silence.
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {R"({"voices": []})", "\"seconds\" must be"},
        {R"({"seconds": 1, "voices": []})", "silent"},
        {R"({"seconds": 1, "voices": [{"notes": "H4"}]})", "\"H4\" is not a note"},
        {R"({"seconds": 1, "voices": [{"notes": "C4", "volume": 1}]})", "unknown key \"volume\""},
        {R"({"seconds": 1)", "parse error"}};
    for (const auto& bad : kCases) {
        EXPECT_THAT([&] { SynthesiseSound(bad.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.second)));
    }
}

}  // namespace
}  // namespace Packer
