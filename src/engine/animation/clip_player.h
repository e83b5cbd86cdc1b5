#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Engine {

class ClipSet;
class TrackTarget;
struct Clip;

/// Plays keyframe clips, one at a time, on its node and those below. The base of `Animator` and `Skeleton`.
///
/// What the clips animate is taken to be at rest when the first one starts. A clip that ends leaves its last pose;
/// one that is cut short by another puts back to rest what it moved. While the node is inactive the clip waits.
/// Events and callbacks may start another clip, or destroy the node.
class ClipPlayer : public Component {
public:
    using EventCallback = Callback<void(std::string_view name)>;

    ~ClipPlayer() override;
    void Bind(Fields& fields) override;

    /// Stops the clip, if there is one, and puts back to rest everything that any clip animates.
    void Rebind();
    /// Stops the clip where it stands.
    void Stop();
    /// Shows in turn the poses of the playing clip at each of these shares of its length, calling `look` at each, and
    /// then the present pose again: for making ready what the clip will show. Only where nodes stand, how large and
    /// how turned they are changes on the way, since switching nodes or setting fields might run game code.
    void LookAhead(std::span<const float> shares, const std::function<void()>& look);

    bool HasClip(std::string_view name) const { return FindClip(name).has_value(); }
    bool isPlaying() const { return m_Playback.has_value(); }
    /// Empty when none is playing.
    std::string_view clipName() const;
    /// The playing clip's, in seconds; 0 when none is playing.
    float clipLength() const;
    /// In seconds; 0 without clips.
    float longestClipLength() const;
    /// 0 holds the pose.
    float speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    /// Every event of every clip, by its name.
    Event<std::string_view> onEvent;

protected:
    struct PlayOptions {
        /// The clip's own setting when left out.
        std::optional<bool> loop;
        float startShare = 0;
        Action onComplete;
        EventCallback onEvent;
    };

    ClipPlayer();

    /// Shows the first pose at once. Logs an error and returns false when there is no such clip.
    bool Start(std::string_view name, PlayOptions options);
    std::optional<size_t> FindClip(std::string_view name) const;
    void LogMissing(std::string_view kind, std::string_view name) const;

    /// The derived class binds it. Once a clip has started, only its events may change.
    std::shared_ptr<ClipSet> m_Clips;
    /// The clip that starts without being asked.
    std::string m_FirstClip;

private:
    struct Playback {
        size_t clip = 0;
        double time = 0;
        size_t nextEvent = 0;
        PlayOptions options;
    };

    void OnUpdate() override;
    void FindTargets();
    /// Both return false when game code, run on the way, has stopped or replaced the clip.
    bool ShowPose(float time);
    bool FireEventsUpTo(double time);
    const Clip& playingClip() const;

    float m_Speed = 1;
    bool m_UsesUnscaledTime = false;
    /// For each clip, one per track.
    std::vector<std::vector<TrackTarget>> m_Targets;
    std::optional<Playback> m_Playback;
    /// Counts the stops, and so tells one playback from the next.
    unsigned m_Serial = 0;
};

}  // namespace Engine
