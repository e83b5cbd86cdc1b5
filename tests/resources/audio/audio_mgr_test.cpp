/*
 * Plays short clips through the audio manager and checks by simulated time when they start, fall
 * silent and end. A play is known by its id: AudioUnit finds the unit for it while the play lasts,
 * and the finish listeners add to one shared counter. The clips last one second, and the manager
 * reports an end a little later, so the tests look shortly after 1.1 seconds and again at about
 * 1.3. Several tests also compare the number of loaders to see that each play gives its own back.
 */
#include "resources/audio/audio_mgr.h"

#include "engine/audio/audio_source.h"
#include "platform/preferences.h"
#include "resources/audio/audio_clip_data.h"
#include "resources/audio/audio_unit.h"
#include "resources/loading/res_loader.h"
#include "support/resources/resources_test.h"

namespace Dorvi {
namespace {

/// A clip that lasts one second.
std::shared_ptr<AudioClip> MakeClip(std::string name) {
    auto clip = std::make_shared<AudioClip>(std::vector<int16_t>(AudioClip::kSampleRate));
    clip->SetName(std::move(name));
    return clip;
}

class AudioMgrTest : public Testing::ResourcesTest {
protected:
    static constexpr const char* kPop = "Resources/Pop";
    static constexpr const char* kTune = "Resources/Tune";

    // The members are initialised before this body, so the manager already exists when the frames
    // run.
    AudioMgrTest() {
        for (const char* name : {kPop, kTune}) Assets::Add(MakeClip(name));
        RunFrames();
    }

    static bool IsActive(int id) { return AudioUnit::GetAudioUnitByID(id) != nullptr; }
    // A unit can be active without being heard, for example while it is paused, switched off or
    // still loading.
    static bool IsHeard(int id) { return IsActive(id) && AudioUnit::GetAudioUnitByID(id)->audioSource()->isPlaying(); }

    AudioMgr::FinishListener Count() {
        return [this](int) { ++m_Finishes; };
    }

    AudioMgr& m_Audio = *AudioMgr::S();
    int m_Finishes = 0;
};

TEST_F(AudioMgrTest, ASoundEndsAfterItsLengthAndALoopGoesOnUntilStopped) {
    const int loaders = ResLoader::activeResLoaderCount();
    const int once = m_Audio.PlaySound(kPop, false, Count());
    const int loop = m_Audio.PlaySound(kPop, true, Count());
    RunSeconds(1.1);
    // After 1.1 seconds the clip itself is over but its end isn't reported yet. At 1.3 both plays
    // have reported, the loop for its first pass.
    EXPECT_EQ(m_Finishes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(m_Finishes, 2);
    // The id is no longer valid after the end, so there is nothing to stop.
    EXPECT_FALSE(m_Audio.Stop(once));

    RunSeconds(1.2);
    // At 2.5 seconds the loop has finished its second pass. Stopping it doesn't call the listener,
    // so the count stays at 3.
    EXPECT_EQ(m_Finishes, 3);
    EXPECT_TRUE(IsHeard(loop));
    EXPECT_TRUE(m_Audio.Stop(loop));
    RunSeconds(2);
    EXPECT_EQ(m_Finishes, 3);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

TEST_F(AudioMgrTest, EachSwitchSilencesOnlyItsOwnAndIsSaved) {
    const int music = m_Audio.PlayBg(kTune);
    m_Audio.SetSoundEnable(false);
    const int sound = m_Audio.PlaySound(kPop, true, Count());
    RunSeconds(1.3);
    EXPECT_TRUE(IsHeard(music));
    EXPECT_FALSE(IsHeard(sound));
    // A sound that is switched off runs on in silence and still reports its end.
    EXPECT_EQ(m_Finishes, 1);

    m_Audio.SetSoundEnable(true);
    m_Audio.SetMusicEnable(false);
    EXPECT_FALSE(IsHeard(music));
    EXPECT_TRUE(IsHeard(sound));
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Platform::Preferences::GetInt("sound_state_key_1087", -1), 1);
    EXPECT_EQ(Platform::Preferences::GetInt("music_state_key_1088", -1), 0);

    m_Audio.SetMusicEnable(true);
    EXPECT_TRUE(IsHeard(music));
    // Asking for the music that is already playing returns the running id and starts nothing new.
    EXPECT_EQ(m_Audio.PlayBg(kTune), music);
}

// As after a restart with the music left off: the music that the game starts stays silent until it is switched on.
TEST_F(AudioMgrTest, MusicStartedWhileItsSwitchIsOffWaitsForTheSwitch) {
    m_Audio.SetMusicEnable(false);
    const int music = m_Audio.PlayBg(kTune);
    RunSeconds(0.5);
    EXPECT_FALSE(IsHeard(music));
    m_Audio.SetMusicEnable(true);
    EXPECT_TRUE(IsHeard(music));
}

TEST_F(AudioMgrTest, QuickShotsShareAUnitUntilTheLastIsOver) {
    const int id = m_Audio.PlaySoundShoot(kPop);
    EXPECT_EQ(m_Audio.PlaySoundShoot(kPop), id);
    // The third shot falls at 1.0 seconds and moves the unit's end to about 2.0. It is therefore
    // still heard at 1.9 and gone at 2.3.
    RunSeconds(1);
    EXPECT_EQ(m_Audio.PlaySoundShoot(kPop), id);
    // With false, a clip that is already playing wins and the new request gets -1. With true, as
    // below, the running one is ended and a new id is given.
    EXPECT_EQ(m_Audio.PlaySoundSingleton(kPop, false), -1);
    RunSeconds(0.9);
    EXPECT_TRUE(IsHeard(id));
    RunSeconds(0.4);
    EXPECT_FALSE(IsActive(id));

    const int next = m_Audio.PlaySoundShoot(kPop);
    EXPECT_GT(next, id);
    EXPECT_GT(m_Audio.PlaySoundSingleton(kPop, true), next);
    EXPECT_FALSE(IsActive(next));
}

TEST_F(AudioMgrTest, APauseKeepsTheTimeThatWasLeft) {
    // Half a second is played before the pause, and the five seconds of pausing don't count. After
    // 0.6 more the plays stand at 1.1 seconds without a report, and at 1.3 both have reported.
    const int ids[] = {m_Audio.PlaySound(kPop, false, Count()), m_Audio.PlaySound(kPop, true, Count())};
    RunSeconds(0.5);
    for (const int id : ids) m_Audio.Pause(id);
    RunSeconds(5);
    EXPECT_FALSE(IsHeard(ids[1]));
    for (const int id : ids) m_Audio.Resume(id);
    RunSeconds(0.6);
    EXPECT_EQ(m_Finishes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(m_Finishes, 2);
    RunSeconds(1.2);
    EXPECT_EQ(m_Finishes, 3);
}

TEST_F(AudioMgrTest, AFinishListenerMayStartTheNextClipOnItsUnit) {
    // The listener is called while its unit is just ending, and it starts the next clip from
    // there, once the same clip and once another. Clearing up the old play must not take the new
    // one along.
    for (const char* next : {kPop, kTune}) {
        const int first = m_Audio.PlayBg(kTune, false, [&](int) { m_Audio.PlayBg(next, false); });
        RunSeconds(1.5);
        EXPECT_GT(m_Audio.GetBGID(), first);
        EXPECT_TRUE(IsHeard(m_Audio.GetBGID()));
        RunSeconds(1.5);
        EXPECT_EQ(m_Audio.GetBGID(), -1);
    }
}

TEST_F(AudioMgrTest, WhatIsNoClipFreesItsUnitAndItsLoader) {
    AddAsset("Box.template.json", "{}");
    ResLoader::Allocate()->LoadSync("Box");
    // Counted after Box was loaded, so the loader used for that is part of the number and only the
    // failed plays are measured.
    const int loaders = ResLoader::activeResLoaderCount();
    for (const char* text :
         {"Asset Is Invalid AudioClip:Box", "Not Find ResCreate For Res:Unknown", "From Resources:None"}) {
        ExpectError(text);
    }
    for (const char* name : {"", "Box", "Unknown"}) EXPECT_EQ(m_Audio.PlaySoundShoot(name), -1) << name;
    // A failed load ends the play without calling the finish listener, so the counter stays at 0.
    const int missing = m_Audio.PlaySound("Resources/None", false, Count());
    RunSeconds(2);
    EXPECT_FALSE(IsActive(missing));
    EXPECT_EQ(m_Finishes, 0);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

TEST_F(AudioMgrTest, OnlyFiveIdleUnitsKeepTheirSources) {
    // Eight units are used at once and turned down to 0.1. Once idle, five keep their source, and
    // the next play must start again at full volume.
    for (int i = 0; i < 8; ++i) m_Audio.SetVolume(m_Audio.PlaySound(kPop), 0.1f);
    RunSeconds(2);
    EXPECT_EQ(m_Audio.node().GetComponentsInChildren<AudioSource>().size(), 5u);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(m_Audio.PlaySound(kPop))->audioSource()->volume(), 1);
}

TEST_F(AudioMgrTest, AShippedSoundPlaysFromItsBundle) {
    const int id = m_Audio.PlayBg("MainBgm");
    // The clip comes out of a bundle and isn't there at once, so the test waits until it can be
    // heard.
    EXPECT_TRUE(RunUntil([&] { return IsHeard(id); }, 0.1));
}

TEST_F(AudioMgrTest, AClipSetKeepsItsOwnListAndSortsByNumber) {
    for (const char* name : {"hit_10", "plain"}) Assets::Add(MakeClip(name));
    AddAsset("Hits.data.json", R"({"class": "AudioClipData", "m_AudioClips": ["hit_10", "plain"]})");
    AudioClipData& set = *Assets::Load<AudioClipData>("Hits");
    // The set already has a "hit_10", so the second clip of that name is turned away; the check
    // with Assets::Find shows that the first one stayed.
    for (const char* name : {"hit_x", "hit_9", "hit_10", "a_hit_1"}) set.AddAudioClip(MakeClip(name));
    set.SortAsFileName();

    std::vector<std::string> names;
    for (const auto& clip : set.audioClipList()) names.push_back(clip->name());
    // The number behind the last underscore decides, so 9 comes before 10, which a comparison of
    // texts would reverse. Names without a number follow at the end in the order they were added.
    EXPECT_THAT(names, testing::ElementsAre("a_hit_1", "hit_9", "hit_10", "plain", "hit_x"));
    EXPECT_EQ(set.Find("hit_10"), Assets::Find("hit_10"));
    // There are five clips, so index 5 is the first one outside the list.
    EXPECT_FALSE(set.GetAudioClip(5));
    set.ClearAllData();
    EXPECT_FALSE(set.Find("plain") || set.GetRandomClip());
}

}  // namespace
}  // namespace Dorvi
