#pragma once

#include "engine/animation/clip_player.h"

namespace Engine {

/// A figure with skins and named animations, from a `.skeleton.json` file. Its bones are the nodes below it, so the
/// same class serves in the arena and under a canvas.
class Skeleton final : public ClipPlayer {
public:
    void Bind(Fields& fields) override;

    /// `onComplete` runs at the end of every pass and `onKeyEvent` at each event, until another animation replaces
    /// this one. Logs an error and returns false when there is no such animation.
    bool SetAnimation(std::string_view name, bool loop, Action onComplete = {}, EventCallback onKeyEvent = {});

    const std::string& skin() const { return m_Skin; }
    /// Logs an error and changes nothing when there is no such skin.
    void SetSkin(std::string_view name);
    /// Starts over from rest, in the current skin and with the template's animation.
    void Reset();

protected:
    void OnCreate() override;

private:
    void PlayFirstClip();

    std::string m_Skin;
    bool m_LoopsFirstClip = false;
};

}  // namespace Engine
