/*
 * Keeps a source's playback state by the frame clock and passes each audible change on to `Mixer`.
 * Progress is computed lazily: `CatchUp` adds the time since its last call, and the queries,
 * `Play` and the loop and pitch setters run it before they rely on that state. The mixer reports
 * nothing back, so it is `CatchUp` that notices a clip's end.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 3;

}  // namespace

void AudioSource::Bind(Fields& fields) {
    fields("clip", m_Clip)("loop", m_Loop)("playOnAwake", m_PlayOnAwake)("volume", m_Volume)("pitch", m_Pitch);
}

void AudioSource::OnFieldsChanged() {
    // Bound fields are written directly, so the volume is clamped here.
    SetVolume(m_Volume);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    Mixer::Stop(*this, false);
    m_Clip = std::move(clip);
    m_IsClipStarted = false;
}

template <class T>
void AudioSource::ChangeWhilePlaying(T& setting, T value) {
    if (setting == value) return;
    // The time so far must count at the old pitch or loop setting. The mixer then restarts from
    // the reached point, since both settings are fixed when a channel starts.
    CatchUp();
    setting = value;
    if (m_IsClipStarted) Mixer::Play(*this, time());
}

void AudioSource::SetLoop(bool loop) {
    ChangeWhilePlaying(m_Loop, loop);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    Mixer::Refresh(*this);
}

float AudioSource::pitch() const {
    return std::clamp(m_Pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::SetPitch(float pitch) {
    ChangeWhilePlaying(m_Pitch, pitch);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // While `m_IsPaused` is still set, this discards the paused time instead of adding it to the
    // progress.
    CatchUp();
    if (std::exchange(m_IsPaused, false)) {
        Mixer::Refresh(*this);
        // Something was held by the pause, so it goes on; otherwise the clip starts from the
        // beginning.
        if (m_IsClipStarted || m_OneShotsLeft > 0) return;
    }
    if (!m_Clip) return;
    m_IsClipStarted = true;
    m_Time = 0;
    Mixer::Play(*this, 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    if (!clip || !isActiveAndEnabled()) return;
    CatchUp();
    // One-shots may overlap, so only the longest remaining time is kept. A 2 second clip at pitch
    // 2 lasts 1 second.
    m_OneShotsLeft = std::max<double>(m_OneShotsLeft, clip->length() / pitch());
    Mixer::PlayOneShot(*this, std::move(clip));
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    m_IsPaused = true;
    Mixer::Refresh(*this);
}

void AudioSource::Stop() {
    Mixer::Stop(*this, true);
    m_IsPaused = m_IsClipStarted = false;
    m_OneShotsLeft = 0;
}

bool AudioSource::isPlaying() const {
    CatchUp();
    return !m_IsPaused && (m_IsClipStarted || m_OneShotsLeft > 0);
}

float AudioSource::time() const {
    CatchUp();
    return m_IsClipStarted ? static_cast<float>(m_Time) : 0;
}

void AudioSource::CatchUp() const {
    // The clock mark moves even during a pause, so that paused time is never made up later.
    const double passed = Time::unscaledTime() - std::exchange(m_CaughtUpAt, Time::unscaledTime());
    if (m_IsPaused) return;
    m_OneShotsLeft -= passed;
    if (!m_IsClipStarted) return;

    m_Time += passed * pitch();
    const double length = m_Clip ? m_Clip->length() : 0;
    // With a 2 second loop at 1.5, half a second at pitch 2 gives 2.5, which wraps to 0.5.
    if (m_Loop && length > 0) m_Time = std::fmod(m_Time, length);
    m_IsClipStarted = m_Time < length;
}

}  // namespace Engine
