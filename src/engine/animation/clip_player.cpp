/*
 * Drives one playback at a time. Start looks the clip up, makes the targets if there are none yet
 * and shows the first pose; OnUpdate then moves the clock, writes the pose, fires the events that
 * are due and deals with the end. Poses and events can run game code that stops or replaces the
 * clip, so these steps compare m_Serial, which each Stop raises, before they touch the playback
 * again.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/animation/clip_set.h"
#include "engine/base/guard.h"
#include "engine/scene/time.h"

namespace Engine {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Bind(Fields& fields) {
    fields("play", m_FirstClip)("speed", m_Speed)("unscaledTime", m_UsesUnscaledTime);
}

void ClipPlayer::Rebind() {
    Stop();
    for (const auto& targets : m_Targets) std::ranges::for_each(targets, &TrackTarget::Restore);
}

void ClipPlayer::Stop() {
    ++m_Serial;
    m_Playback.reset();
}

void ClipPlayer::LookAhead(std::span<const float> shares, const std::function<void()>& look) {
    if (!m_Playback) return;
    const Clip& clip = playingClip();
    const std::vector<TrackTarget>& targets = m_Targets[m_Playback->clip];
    const auto showPose = [&](float time) {
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            const Track::Property property = clip.tracks[i].property;
            if (property == Track::Property::Active || property == Track::Property::ComponentField) continue;
            targets[i].Write(clip.tracks[i].ValueAt(time));
        }
    };
    for (const float share : shares) {
        showPose(Clamp01(share) * clip.length);
        look();
    }
    // Within an event's callback the clock may already stand past the end, hence the limit.
    showPose(static_cast<float>(std::min<double>(m_Playback->time, clip.length)));
}

float ClipPlayer::clipLength() const {
    return m_Playback ? playingClip().length : 0;
}

std::string_view ClipPlayer::clipName() const {
    return m_Playback ? std::string_view(playingClip().name) : std::string_view();
}

float ClipPlayer::longestClipLength() const {
    if (!m_Clips || m_Clips->clips.empty()) return 0;
    return std::ranges::max_element(m_Clips->clips, {}, &Clip::length)->length;
}

bool ClipPlayer::Start(std::string_view name, PlayOptions options) {
    const std::optional<size_t> index = FindClip(name);
    if (!index) {
        LogMissing("clip", name);
        return false;
    }
    FindTargets();
    if (m_Playback) {
        // Stop empties m_Playback, so the old clip's index is taken first. Its targets go back to
        // rest before the new pose is written, or whatever the new clip does not animate would
        // stay halfway.
        const size_t interrupted = m_Playback->clip;
        Stop();
        std::ranges::for_each(m_Targets[interrupted], &TrackTarget::Restore);
    }

    const Clip& clip = m_Clips->clips[*index];
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        if (!m_Targets[*index][i].exists()) LogMissing("target for its track on", clip.tracks[i].node);
    }
    const float time = Clamp01(options.startShare) * clip.length;
    // Events before the start are skipped, while one exactly there still fires: with events at 0,
    // 0.5 and 1, a start at 0.5 gives index 1.
    const auto nextEvent = std::ranges::lower_bound(clip.events, time, {}, &ClipEvent::time) - clip.events.begin();
    m_Playback = {*index, time, static_cast<size_t>(nextEvent), std::move(options)};
    ShowPose(time);
    return true;
}

std::optional<size_t> ClipPlayer::FindClip(std::string_view name) const {
    for (size_t i = 0; m_Clips && i < m_Clips->clips.size(); ++i) {
        if (m_Clips->clips[i].name == name) return i;
    }
    return std::nullopt;
}

void ClipPlayer::LogMissing(std::string_view kind, std::string_view name) const {
    Platform::Console::Error(fmt::format("The animation of {} has no {} \"{}\"", node().path(), kind, name));
}

void ClipPlayer::OnUpdate() {
    if (!m_Playback || m_Speed <= 0) return;
    const float length = playingClip().length;
    const double time = m_Playback->time +=
        m_Speed * (m_UsesUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    const bool isAtEnd = time >= length - Time::kTolerance;
    const bool loops = m_Playback->options.loop.value_or(playingClip().loop) && length > 0;
    // A looping clip of length 2 whose clock reads 2.3 goes on at 0.3. One that is within the
    // tolerance short of its end goes on at 0. A clip of no length never loops, which also keeps
    // fmod from dividing by 0.
    const double wrapped = isAtEnd && loops ? std::fmod(std::max(time - length, 0.0), length) : time;

    if (!ShowPose(isAtEnd && !loops ? length : static_cast<float>(wrapped)) || !FireEventsUpTo(time) || !isAtEnd)
        return;

    // Copied, because Stop destroys the options that hold it. It is called last, when the playback
    // is already settled, since it may start another clip or destroy the node.
    const Action onComplete = m_Playback->options.onComplete;
    if (loops) {
        m_Playback->time = wrapped;
        m_Playback->nextEvent = 0;
    } else {
        Stop();
    }
    onComplete();
}

// Runs at the first start, before any clip has moved anything. The outer index is the clip's and
// the inner one the track's, so neither order may change afterwards.
void ClipPlayer::FindTargets() {
    if (!m_Targets.empty()) return;
    for (const Clip& clip : m_Clips->clips) {
        std::vector<TrackTarget>& targets = m_Targets.emplace_back();
        for (const Track& track : clip.tracks) targets.emplace_back(track, node());
    }
}

bool ClipPlayer::ShowPose(float time) {
    const unsigned serial = m_Serial;
    // The serial is compared first: once a write has stopped the clip, playingClip() would read an
    // empty m_Playback.
    for (size_t i = 0; serial == m_Serial && i < playingClip().tracks.size(); ++i) {
        m_Targets[m_Playback->clip][i].Write(playingClip().tracks[i].ValueAt(time));
    }
    return serial == m_Serial;
}

bool ClipPlayer::FireEventsUpTo(double time) {
    const unsigned serial = m_Serial;
    while (serial == m_Serial && m_Playback->nextEvent < playingClip().events.size()) {
        // A callback may call AddEndEvent, which puts a copy in place of m_Clips; this reference
        // keeps the event and its strings alive until the calls are over.
        const std::shared_ptr<const ClipSet> keptAlive = m_Clips;
        const ClipEvent& event = playingClip().events[m_Playback->nextEvent];
        if (event.time > time + Time::kTolerance) break;
        // Counted before the calls, since afterwards m_Playback may be empty or belong to another
        // clip.
        ++m_Playback->nextEvent;
        Guarded([&] {
            const std::string_view name = event.name.empty() ? event.call : event.name;
            m_Playback->options.onEvent(name);
            onEvent(name);
            if (!event.call.empty() && !node().SendMessage(event.call)) LogMissing("receiver for", event.call);
        });
    }
    return serial == m_Serial;
}

const Clip& ClipPlayer::playingClip() const {
    return m_Clips->clips[m_Playback->clip];
}

}  // namespace Engine
