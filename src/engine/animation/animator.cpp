/*
 * Ties the clip player to activation and lets one animator add events of its own.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_set.h"

namespace Engine {

void Animator::Bind(Fields& fields) {
    ClipPlayer::Bind(fields);
    fields("clips", m_Clips);
}

void Animator::AddEndEvent(std::string_view clip, std::string message) {
    const std::optional<size_t> index = FindClip(clip);
    if (!index) return LogMissing("clip", clip);
    // The set may be shared with other animators, so the event goes into a copy. Its clips keep
    // their order, so the index stays valid.
    m_Clips = std::make_shared<ClipSet>(*m_Clips);
    Clip& own = m_Clips->clips[*index];
    own.events.push_back({.time = own.length, .call = std::move(message)});
}

void Animator::OnEnable() {
    if (!m_FirstClip.empty() && !isPlaying()) Play(m_FirstClip);
}

void Animator::OnDisable() {
    if (clipName() == m_FirstClip) Stop();
}

}  // namespace Engine
