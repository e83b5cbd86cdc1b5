/*
 * Starts and steers audio through `AudioUnit` objects that are found by id. Music has one unit
 * that is held for good, while each sound takes a unit from the pool and is forgotten here once
 * started, unless it is kept by name. The on-stop listener of a kept sound removes its name again,
 * so the map follows what the units do. The two switches enable or disable the sources and are
 * written to the preferences.
 */
#include "resources/audio/audio_mgr.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "platform/preferences.h"
#include "resources/audio/audio_unit.h"

namespace Dorvi {
namespace {

// Calls a method on the unit that has this id, and tells whether there was one, not whether the
// method had an effect. The local pointer keeps the unit alive while a call such as `Stop` takes
// it out of the id map.
template <class... Params, class... Values>
bool Tell(int id, void (AudioUnit::*method)(Params...), Values&&... values) {
    const std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (unit) ((*unit).*method)(std::forward<Values>(values)...);
    return unit != nullptr;
}

}  // namespace

void AudioMgr::OnSingletonInit() {
    m_IsSoundEnable = Platform::Preferences::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Platform::Preferences::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>::S()->Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    // The music unit must not go to the pool when it stops, since this class goes on using it.
    m_MainUnit->SetUsedCache(false);
}

void AudioMgr::SetSoundEnable(bool enable) {
    if (std::exchange(m_IsSoundEnable, enable) == enable) return;
    Platform::Preferences::SetInt(SOUND_STATE_RECORD_KEY, enable);
    for (AudioSource* source : node().GetComponentsInChildren<AudioSource>()) {
        // The music source sits under the same node but follows its own switch.
        if (source != m_MainUnit->audioSource()) source->SetEnabled(enable);
    }
}

void AudioMgr::SetMusicEnable(bool enable) {
    if (std::exchange(m_IsMusicEnable, enable) == enable) return;
    Platform::Preferences::SetInt(MUSIC_STATE_RECORD_KEY, enable);
    if (AudioSource* source = m_MainUnit->audioSource()) source->SetEnabled(enable);
}

void AudioMgr::SetMaxPlaySoundCount(int count) {
    if (std::exchange(m_MaxPlaySoundCount, count) == count) return;
    // A unit that the cache refused could not be made again.
    m_MaxCacheSoundCount = std::max(m_MaxCacheSoundCount, count);
    ObjectPool<AudioUnit>::S()->SetMaxCacheCount(m_MaxCacheSoundCount);
    ObjectPool<AudioUnit>::S()->SetMaxCreateCount(count);
}

int AudioMgr::PlayBg(std::string_view name, bool loop, FinishListener callBack) {
    m_MainUnit->SetAudio(node(), name, loop, m_IsMusicEnable);
    // Set after `SetAudio`, which clears the listeners when it changes the clip.
    SetOnFinishListener(GetBGID(), std::move(callBack));
    return GetBGID();
}

int AudioMgr::GetBGID() const {
    return m_MainUnit->id();
}

int AudioMgr::PlaySound(std::string_view name, bool loop, FinishListener callBack) {
    const std::shared_ptr<AudioUnit> unit = name.empty() ? nullptr : AudioUnit::Allocate();
    if (!unit) return -1;
    unit->SetAudio(node(), name, loop, m_IsSoundEnable);
    SetOnFinishListener(unit->id(), std::move(callBack));
    // Read again rather than remembered: a load that failed inside `SetAudio` has already reset
    // the id to -1.
    return unit->id();
}

int AudioMgr::PlaySoundShoot(std::string_view name) {
    const auto kept = m_SingletonSoundMap.find(name);
    if (kept == m_SingletonSoundMap.end()) return PlayAndKeep(name);
    // While the first load is still running this starts nothing more, but the shared id is still
    // returned.
    Tell(kept->second, &AudioUnit::PlayShoot);
    return kept->second;
}

int AudioMgr::PlaySoundSingleton(std::string_view name, bool replace) {
    if (const auto kept = m_SingletonSoundMap.find(name); kept != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        // Stopping runs `OnSingleAudioFinish`, which removes the old entry, so the new id can take
        // its place.
        Stop(kept->second);
    }
    return PlayAndKeep(name);
}

int AudioMgr::PlayAndKeep(std::string_view name) {
    const int id = PlaySound(name);
    // A sound that failed at once has the id -1, which no unit is listed under, so its name is not
    // kept.
    if (Tell(id, &AudioUnit::SetOnStopListener, Run<int>(this, &AudioMgr::OnSingleAudioFinish))) {
        m_SingletonSoundMap.emplace(name, id);
    }
    return id;
}

void AudioMgr::OnSingleAudioFinish(int id) {
    std::erase_if(m_SingletonSoundMap, [id](const auto& kept) { return kept.second == id; });
}

std::vector<std::string> AudioMgr::PlayingSounds() {
    return AudioUnit::PlayingNames();
}

bool AudioMgr::Stop(int id) {
    return Tell(id, &AudioUnit::Stop);
}

bool AudioMgr::Pause(int id) {
    return Tell(id, &AudioUnit::Pause);
}

bool AudioMgr::Resume(int id) {
    return Tell(id, &AudioUnit::Resume);
}

bool AudioMgr::SetVolume(int id, float volume) {
    return Tell(id, &AudioUnit::SetVolume, volume);
}

bool AudioMgr::SetPitch(int id, float pitch) {
    return Tell(id, &AudioUnit::SetPitch, pitch);
}

bool AudioMgr::SetOnFinishListener(int id, FinishListener listener) {
    return Tell(id, &AudioUnit::SetOnFinishListener, std::move(listener));
}

}  // namespace Dorvi
