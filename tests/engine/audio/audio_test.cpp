/*
 * Plays clips of constant level and checks the state a source reports, with no device, and the
 * samples SDL writes, with its disk driver. The environment variables have to be set before
 * OpenDevice, which picks the driver. One fixture source serves the playback tests, and the last
 * two look at clip data alone.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "platform/files/file.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    // A constant level makes the mix plain arithmetic, whichever part of the clip is playing.
    static std::shared_ptr<AudioClip> Steady(double seconds, int16_t level = 0) {
        return std::make_shared<AudioClip>(std::vector(static_cast<size_t>(seconds * AudioClip::kSampleRate), level));
    }

    AudioSource& m_Source = Node::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceTheStateStillFollowsPitchPauseAndLoop) {
    // SDL knows no driver of this name, so opening fails and playback has to be tracked without a
    // device.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    ExpectWarning("No audio device");
    Audio::OpenDevice();
    // Sound keeps its own pace: the positions below advance although game time stands still.
    Time::SetTimeScale(0);

    m_Source.SetClip(Steady(1));
    m_Source.Play();
    RunFrames(15);
    m_Source.SetPitch(2);
    RunFrames(15);
    m_Source.Pause();
    RunSeconds(5);
    EXPECT_FALSE(m_Source.isPlaying());
    m_Source.Play();
    // 15 frames at pitch 1 give 0.25 s and 15 at pitch 2 give 0.5 s; the 5 s of pause add nothing.
    // The 0.25 s left take 7.5 frames at pitch 2, so 8 finish the clip.
    EXPECT_NEAR(m_Source.time(), 0.75f, 1e-3f);
    RunFrames(8);
    EXPECT_FALSE(m_Source.isPlaying());

    m_Source.SetLoop(true);
    m_Source.Play();
    RunSeconds(5);
    EXPECT_TRUE(m_Source.isPlaying());
}

TEST_F(AudioTest, ADisabledSourceIsSilentAndStartsItsClipWhenEnabled) {
    m_Source.PlayOneShot(Steady(1));
    EXPECT_TRUE(m_Source.isPlaying());
    m_Source.SetEnabled(false);
    m_Source.SetClip(Steady(1));
    // Playing while disabled makes no sound yet but is remembered, and enabling the source starts
    // the clip.
    m_Source.Play();
    EXPECT_FALSE(m_Source.isPlaying());
    m_Source.SetEnabled(true);
    EXPECT_TRUE(m_Source.isPlaying());
}

TEST_F(AudioTest, TheDeviceGetsTheMixAtSourceAndMasterVolume) {
    const std::filesystem::path recording = TempPath("sound.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    Audio::OpenDevice();
    // Waits up to 30 s for the recording to end in the given sample, because the device writes on
    // its own schedule. The file may not exist at first, which counts as empty.
    const auto comesToLevel = [&](int16_t level) {
        const std::string sample(reinterpret_cast<const char*>(&level), sizeof level);
        for (int tries = 0; tries < 3000; ++tries) {
            if (Platform::ReadFile(recording).value_or("").ends_with(sample)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };

    m_Source.SetClip(Steady(0.01, 8000));
    m_Source.SetLoop(true);
    m_Source.SetVolume(0.5f);
    m_Source.Play();
    EXPECT_TRUE(comesToLevel(4000));
    m_Source.PlayOneShot(Steady(60, 800));
    Audio::SetMasterVolume(0.5f);
    // (8000 + 800) * 0.5 * 0.5 = 2200, so the one-shot follows the source's volume as well. At 60
    // s it is long enough to sound through the later checks.
    EXPECT_TRUE(comesToLevel(2200));
    m_Runtime.SetPaused(true);
    // The device keeps running during a pause and writes zeros.
    EXPECT_TRUE(comesToLevel(0));
    m_Runtime.SetPaused(false);
    EXPECT_TRUE(comesToLevel(2200));
    m_Source.node().Destroy();
    RunFrames();
    EXPECT_TRUE(comesToLevel(0));
}

TEST_F(AudioTest, ClipsResampleAndRefuseWhatIsNoWav) {
    EXPECT_NEAR(Steady(1)->Pitched(2).size(), AudioClip::kSampleRate / 2, 2);
    EXPECT_THROW(AudioClip::FromWav("RIFF and nothing more"), std::runtime_error);
    EXPECT_THROW(AudioClip::FromWav(""), std::runtime_error);
}

TEST_F(AudioTest, ShippedSoundsLeaveHeadroomAndHaveNoClickAtTheirEnds) {
    for (const char* name : {"MainBgm", "ButtonSou", "MergeSou_1", "MergeSou_5", "PopRewardSou", "FailWarnSou"}) {
        const auto clip = Assets::Load<AudioClip>(name);
        const std::span<const int16_t> samples = clip->samples();
        // The peak must lie between a tenth and half of full scale, so two clips peaking together
        // just about fill the range.
        EXPECT_GT(std::ranges::max(samples), INT16_MAX / 10) << name;
        EXPECT_LE(std::ranges::max(samples), INT16_MAX / 2 + 1) << name;
        // Nearly equal ends avoid a jump in the waveform when the clip repeats.
        EXPECT_NEAR(samples.back(), samples.front(), 100) << name;
    }
}

}  // namespace
}  // namespace Engine
