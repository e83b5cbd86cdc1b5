/*
 * Runs one clip at a time per unit, from loading through playing to release. `SetAudio` gives the
 * unit a new id and starts the load, whose callback starts the source and a finish timer. That
 * timer, not the source, decides when the clip is over, so pausing has to save its remaining time
 * and resuming has to post it again. Every ending passes through `CleanResources`, which tells the
 * on-stop listener and takes the unit out of the id map.
 */
#include "resources/audio/audio_unit.h"

#include <algorithm>
#include <map>

#include "core/base/e_runner.h"
#include "core/base/log.h"
#include "core/time/timer.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace Dorvi {
namespace {

constexpr float kPlayOutSeconds = 0.2f;
constexpr int kForever = -1;

/// Owns the units that have a clip.
std::map<int, std::shared_ptr<AudioUnit>> s_AudioUnitMap;
// Raised before use, so the first id is 1 and -1 stays free to mean none.
int s_NextID = 0;

}  // namespace

std::shared_ptr<AudioUnit> AudioUnit::GetAudioUnitByID(int id) {
    const auto found = s_AudioUnitMap.find(id);
    return found == s_AudioUnitMap.end() ? nullptr : found->second;
}

std::vector<std::string> AudioUnit::PlayingNames() {
    std::vector<std::string> names;
    // Ids rise and the map is sorted by them, which gives the starting order.
    for (const auto& [id, unit] : s_AudioUnitMap) {
        if (unit->m_Source && unit->m_Source->isPlaying()) names.push_back(unit->m_Name);
    }
    return names;
}

float AudioUnit::GetAudioClipLength(const AudioClip& clip) {
    return clip.length() + kPlayOutSeconds;
}

void AudioUnit::SetAudio(Node& root, std::string_view name, bool loop, bool isEnable) {
    if (name.empty() || name == m_Name) return;
    // Cleaning up drops the map's reference, which may be the last one.
    const std::shared_ptr<AudioUnit> self = shared_from_this();
    if (!m_Source) {
        m_Source = root.AddComponent<AudioSource>();
        m_Source->SetEnabled(isEnable);
    }

    // The old loader lets go only after the new one holds, so that what they share stays loaded.
    const Ref<ResLoader> previous = std::exchange(m_Loader, nullptr);
    // Ends the previous clip under its old id, so the new id, name and loop flag must be set after
    // it.
    CleanResources();
    m_ID = ++s_NextID;
    s_AudioUnitMap.emplace(m_ID, self);
    m_Name = name;
    m_IsLoop = loop;
    m_Loader = ResLoader::Allocate("AudioUnit");
    const bool isKnown = m_Loader->Add2Load(name, {this, &AudioUnit::OnResLoadFinish});
    if (previous) previous->Recycle2Cache();

    if (!isKnown) return Release();
    if (m_Loader) m_Loader->LoadAsync();
}

void AudioUnit::OnResLoadFinish(bool result, IRes& res) {
    if (!result) return Release();
    m_AudioClip = res.assetAs<AudioClip>();
    if (!m_AudioClip) Log::e("Asset Is Invalid AudioClip:{0}", m_Name);
    PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
    if (!m_Source || !m_AudioClip) return Release();
    m_Source->SetClip(m_AudioClip);
    m_Source->SetLoop(m_IsLoop);
    // Paused while loading: the whole length is saved, so that `Resume` starts both the timer and
    // the source.
    if (m_IsPause) {
        m_LeftDelayTime = GetAudioClipLength(*m_AudioClip);
        return;
    }
    PostFinishTimer();
    m_Source->Play();
}

void AudioUnit::PlayShoot() {
    if (!m_Source || !m_AudioClip) return;
    // Replaces the running timer, so the unit outlasts the latest shot. A one-second clip ends
    // after 1.2 seconds; a shot at 0.5 moves that to 1.7.
    PostFinishTimer();
    m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::PostFinishTimer() {
    PostTimer({this, &AudioUnit::OnSoundPlayFinish}, GetAudioClipLength(*m_AudioClip), m_IsLoop ? kForever : 1);
}

void AudioUnit::PostTimer(Run<int> callback, float delay, int repeat) {
    CancelTimer();
    if (Timer* timer = Timer::S()) m_TimeItemID = timer->Post2Really(std::move(callback), delay, repeat);
}

void AudioUnit::CancelTimer() {
    Timer::Cancel(std::exchange(m_TimeItemID, -1));
}

void AudioUnit::OnSoundPlayFinish(int) {
    const std::shared_ptr<AudioUnit> self = shared_from_this();
    const int id = m_ID;
    ++m_PlayCount;
    if (!m_IsLoop) {
        // The listener may now play any clip on this unit, even the same one.
        m_TimeItemID = -1;
        m_Name.clear();
    }
    if (m_OnFinishListener) ERunner::Run(m_OnFinishListener, id);
    // The listener may have stopped the unit or given it another clip, which changes the id, or
    // called `PlayShoot`, which posts a new timer. In these cases the unit is not released here.
    if (m_ID == id && !m_IsLoop && m_TimeItemID < 0) Release();
}

void AudioUnit::Pause() {
    if (std::exchange(m_IsPause, true)) return;
    m_LeftDelayTime = -1;
    if (const Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_TimeItemID)) {
        const double left = item->sortScore() - Timer::S()->currentUnScaleTime();
        // From its own listener a loop's timer is still due now; the next round has only begun.
        m_LeftDelayTime = left <= 0 && m_IsLoop ? item->DelayTime() : std::max(0.f, static_cast<float>(left));
        CancelTimer();
    }
    if (m_Source) m_Source->Pause();
}

void AudioUnit::Resume() {
    if (!std::exchange(m_IsPause, false)) return;
    // Runs once for the rest of the round. A loop of 2 seconds has a 2.2 second timer; paused
    // after 0.8, it resumes with 1.4, and then `OnResumeTimeTick` goes back to repeating 2.2.
    if (m_LeftDelayTime >= 0) PostTimer({this, &AudioUnit::OnResumeTimeTick}, m_LeftDelayTime, 1);
    if (m_Source && m_AudioClip) m_Source->Play();
}

void AudioUnit::OnResumeTimeTick(int tick) {
    // Posted first, so that a listener which stops the unit cancels it.
    if (m_IsLoop) PostFinishTimer();
    OnSoundPlayFinish(tick);
}

void AudioUnit::SetVolume(float volume) {
    if (m_Source) m_Source->SetVolume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    if (m_Source) m_Source->SetPitch(pitch);
}

void AudioUnit::Release() {
    // Keeps the unit alive between leaving the id map and reaching the pool.
    const std::shared_ptr<AudioUnit> self = shared_from_this();
    CleanResources();
    if (m_UsedCache) Recycle2Cache();
}

void AudioUnit::Recycle2Cache() {
    const std::shared_ptr<AudioUnit> self = shared_from_this();
    ObjectPool<AudioUnit>::S()->Recycle(self);
    // A unit that the pool did not keep would leave its source behind on the node.
    if (!cacheFlag() && m_Source) std::exchange(m_Source, nullptr)->Destroy();
}

void AudioUnit::CleanResources() {
    // Called before the id is reset, because the listener needs it, and emptied first, so that a
    // second cleanup does not report the same stop again.
    std::exchange(m_OnStopListener, nullptr)(m_ID);
    s_AudioUnitMap.erase(std::exchange(m_ID, -1));
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    m_IsPause = false;
    CancelTimer();

    if (m_Source) {
        m_Source->Stop();
        m_Source->SetClip(nullptr);
        m_Source->SetVolume(1);
        m_Source->SetPitch(1);
    }
    m_AudioClip = nullptr;
    if (m_Loader) m_Loader->Recycle2Cache();
}

}  // namespace Dorvi
