#pragma once

#include "engine/animation/clip_player.h"

namespace Engine {

/// Plays the clips of a `.clips.json` file: a popup's opening, a combo word, an idle wobble. When its template names
/// a clip to `play`, that one starts afresh at every activation, unless another is waiting to go on.
class Animator final : public ClipPlayer {
public:
    void Bind(Fields& fields) override;

    /// Starts a clip at this share of its length, looping if the clip says so. Logs an error and returns false when
    /// there is no such clip.
    bool Play(std::string_view clip, float startShare = 0) { return Start(clip, {.startShare = startShare}); }
    /// Makes the clip send `message` to this node's components when it ends. Other animators are not affected.
    void AddEndEvent(std::string_view clip, std::string message);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
