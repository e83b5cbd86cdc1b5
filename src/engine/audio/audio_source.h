#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class AudioClip;

/// Plays one clip, and any number of one-shots over it.
///
/// Its state follows the frame clock in unscaled time, never the device, so it is the same where there is none.
/// Disabling the source stops it, and a disabled source ignores `Play`. Enabling it starts its clip, if it has one,
/// unless the template turns `playOnAwake` off.
class AudioSource final : public Component {
public:
    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    /// Stops the clip that played before.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop);
    /// From 0 to 1.
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    /// A factor on speed and frequency, from 0.1 to 3. One-shots keep the pitch that they started with.
    float pitch() const;
    void SetPitch(float pitch);

    /// From the beginning, or from where it was paused.
    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip);
    void Pause();
    void Stop();

    /// Whether the clip or a one-shot sounds.
    bool isPlaying() const;
    bool isPaused() const { return m_IsPaused; }
    /// Seconds into the clip; 0 when it is stopped or over.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    /// Brings the progress up to the frame clock.
    void CatchUp() const;
    template <class T>
    void ChangeWhilePlaying(T& setting, T value);

    std::shared_ptr<AudioClip> m_Clip;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    float m_Volume = 1;
    float m_Pitch = 1;

    bool m_IsPaused = false;
    mutable bool m_IsClipStarted = false;
    mutable double m_Time = 0;
    mutable double m_OneShotsLeft = 0;
    mutable double m_CaughtUpAt = 0;
};

}  // namespace Engine
