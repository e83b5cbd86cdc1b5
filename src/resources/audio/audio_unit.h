#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/run.h"
#include "core/pools/object_pool.h"
#include "resources/loading/res_loader.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace Engine

namespace Dorvi {

/// One player of `AudioMgr`: it loads a clip, plays it, and goes back to its pool when a real-time timer says that
/// the clip is over.
class AudioUnit final : public Object, public Pooled<AudioUnit> {
public:
    /// Null when the pool may make no more.
    static std::shared_ptr<AudioUnit> Allocate() { return ObjectPool<AudioUnit>::S()->Allocate(); }
    static std::shared_ptr<AudioUnit> GetAudioUnitByID(int id);
    /// In seconds, with a margin for the device to play it out.
    static float GetAudioClipLength(const AudioClip& clip);
    /// The names of the clips that sound now (paused ones do not), in the order that they started; music included.
    static std::vector<std::string> PlayingNames();

    /// New with every clip, and -1 while there is none.
    int id() const { return m_ID; }
    const std::string& audioName() const { return m_Name; }
    /// How often the clip has been over.
    int playCount() const { return m_PlayCount; }
    /// Null before the first clip.
    AudioSource* audioSource() const { return m_Source; }
    /// Whether the unit goes back to its pool when it stops.
    bool usedCache() const { return m_UsedCache; }
    void SetUsedCache(bool usedCache) { m_UsedCache = usedCache; }

    /// Plays the clip once it has loaded, on a source that is added to `root`. When the load fails, which may be
    /// inside this call, the unit stops. The name of the current clip changes nothing.
    void SetAudio(Node& root, std::string_view name, bool loop, bool isEnable);
    /// Both take the id, and last only as long as the clip.
    void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
    void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }

    /// Plays the clip once more over what still sounds, and ends only after that.
    void PlayShoot();
    void Stop() { Release(); }
    void Pause();
    void Resume();
    void SetVolume(float volume);
    void SetPitch(float pitch);

    void Recycle2Cache() override;
    void OnCacheReset() override { CleanResources(); }

private:
    void OnResLoadFinish(bool result, IRes& res);
    void PlayAudioClip();
    void PostFinishTimer();
    void PostTimer(Run<int> callback, float delay, int repeat);
    void CancelTimer();
    void OnSoundPlayFinish(int tick);
    void OnResumeTimeTick(int tick);
    void Release();
    void CleanResources();

    int m_ID = -1;
    std::string m_Name;
    Ref<ResLoader> m_Loader;
    Ref<AudioSource> m_Source;
    std::shared_ptr<AudioClip> m_AudioClip;
    Run<int> m_OnFinishListener;
    Run<int> m_OnStopListener;
    int m_TimeItemID = -1;
    int m_PlayCount = 0;
    /// While paused: the seconds that the finish timer had left, or -1.
    float m_LeftDelayTime = -1;
    bool m_IsLoop = false;
    bool m_IsPause = false;
    bool m_UsedCache = true;
};

}  // namespace Dorvi
