#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/mono_singleton.h"

namespace Dorvi {

class AudioUnit;

/// Plays the music and the sounds by resource name. Each playing gets an id, never used twice, by which it can be
/// steered until it is over; the calls that take one give false after that.
///
/// With its switch off a sound is silent but otherwise runs as usual, listeners included.
class AudioMgr final : public TMonoSingleton<AudioMgr> {
public:
    /// Called each time a clip is over, so again and again for a loop.
    using FinishListener = Callback<void(int id)>;

    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/AudioMgr"};
    static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    void OnSingletonInit() override;

    /// The two switches are kept in the preferences.
    bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetSoundEnable(bool enable);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void SetMusicEnable(bool enable);

    /// Limits how many players are ever made for sounds: 0 means any number, less means no more.
    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void SetMaxPlaySoundCount(int count);

    /// Music that is playing already goes on undisturbed, with the new listener.
    int PlayBg(std::string_view name, bool loop = true, FinishListener callBack = nullptr);
    /// -1 while there is no music.
    int GetBGID() const;

    /// -1 when nothing will play.
    int PlaySound(std::string_view name, bool loop = false, FinishListener callBack = nullptr);
    /// For sounds that come in quick succession: they overlap on one player and share its id.
    int PlaySoundShoot(std::string_view name);
    /// For a sound that must not overlap itself: while it plays, this gives -1, or starts it anew with `replace`.
    int PlaySoundSingleton(std::string_view name, bool replace);

    /// What sounds now, music and sounds alike, by resource name; a sound whose switch is off still counts.
    static std::vector<std::string> PlayingSounds();

    bool Stop(int id);
    bool Pause(int id);
    bool Resume(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, FinishListener listener);

private:
    int PlayAndKeep(std::string_view name);
    void OnSingleAudioFinish(int id);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    std::shared_ptr<AudioUnit> m_MainUnit;
    /// The ids of the sounds that have a player to themselves.
    std::map<std::string, int, std::less<>> m_SingletonSoundMap;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace Dorvi
