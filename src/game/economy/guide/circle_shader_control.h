#pragma once

#include <array>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/economy/guide/guide_mask.h"

namespace Tallowin::Game {

/// Cuts a hole over a target into its node's full-screen `Image`, and lets touches through to the target alone.
class CircleShaderControl final : public Component, public RaycastFilter {
public:
    void InitWithRectMask(Node& target);
    /// A round hole that shrinks onto the target and then pulses.
    void Init(Node& target);
    /// The same with a second hole, which is only to look through, at a point of the canvas.
    void InitTwoTarget(Node& target, Vec2 secondPosition);
    /// Guards the target as ever, with nothing dark to see.
    void InitAsNoBlack(Node& target);
    /// Stops the hole where it is.
    void EndGuide();

    void ShowGuideAnimation();
    void StartYoYo();

    /// The target as it was last measured, on the canvas.
    Rect targetRect() const { return Rect::FromCorners(m_Corners[0], m_Corners[2]); }
    Vec2 GetCenterPos() const { return targetRect().center(); }
    const GuideMask& GetCenterMat() const { return m_Material; }
    /// A radius that clears the whole canvas.
    float GetCurrentRadius() const;
    static Vec2 WorldToCanvasPos(const Node& canvas, Vec2 world);

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const override;

protected:
    void OnCreate() override;

private:
    /// Wider than any screen.
    static constexpr float kOpenRadius = 2000;

    void OnUpdate() override;
    void Aim(Node& target, GuideMask::Mode mode);

    GuideMask m_Material;
    Tween m_Tweener;
    Tween m_Tweener2;
    bool m_IsGuide = false;
    bool m_IsNeedBlackMask = true;
    Ref<Node> m_Target;
    /// Bottom left, top left, top right and bottom right.
    std::array<Vec2, 4> m_Corners;
    float m_Radius = 0;
    float m_CurrentRadius = kOpenRadius;
};

}  // namespace Tallowin::Game
