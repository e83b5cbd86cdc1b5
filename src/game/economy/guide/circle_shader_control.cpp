/*
 * Measures a target in canvas space and keeps the `GuideMask` that the node's image paints. Each
 * way of starting goes through `Aim`, which stops the last guide and resets the mask, so further
 * settings must follow it. For a dark round hole one tween shrinks `m_CurrentRadius`, a second
 * makes it pulse, and `OnUpdate` copies it into the mask. Touches are tested against the target
 * itself, not against the painted hole.
 */
#include "game/economy/guide/circle_shader_control.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/screen_space.h"

namespace Tallowin::Game {
namespace {

/// A target of this name is a backdrop, which is too large to give the hole its size.
constexpr std::string_view kBackdropName = "BtnBg";
constexpr float kBackdropRadius = 250;
constexpr float kCircleThinning = 0.167f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.15f;

}  // namespace

void CircleShaderControl::OnCreate() {
    // Reads `m_Material` at each call, so a change to the mask needs no new painter.
    const auto paint = [this](DrawList& list, Color color) { m_Material.Paint(list, node().rect(), color); };
    node().GetComponent<Image>()->SetPainter({this, paint});
}

void CircleShaderControl::OnUpdate() {
    if (m_IsGuide && m_IsNeedBlackMask) m_Material.slider = m_CurrentRadius;
}

void CircleShaderControl::InitWithRectMask(Node& target) {
    Aim(target, GuideMask::Mode::Rectangle);
    m_IsNeedBlackMask = false;
    m_Material.rectSize = targetRect().size() / 2;
}

void CircleShaderControl::Init(Node& target) {
    Aim(target, GuideMask::Mode::Circle);
    m_IsNeedBlackMask = true;
    m_Material.alphaSlider = kCircleThinning;
    ShowGuideAnimation();
}

void CircleShaderControl::InitTwoTarget(Node& target, Vec2 secondPosition) {
    // Has to come first: `Aim` replaces the whole material and would wipe the second circle.
    Init(target);
    m_Material.slider = GetCurrentRadius();
    m_Material.center2 = secondPosition;
    m_Material.useSecondCircle = true;
}

void CircleShaderControl::InitAsNoBlack(Node& target) {
    // No shrink is started, so the hole keeps the open radius that `Aim` gives it.
    Aim(target, GuideMask::Mode::Circle);
    m_IsNeedBlackMask = false;
}

void CircleShaderControl::EndGuide() {
    m_Tweener.Kill();
    m_Tweener2.Kill();
    m_IsGuide = false;
    m_Material.slider = m_CurrentRadius;
}

void CircleShaderControl::ShowGuideAnimation() {
    // Each update starts from the radius the last one left, so the hole closes faster than `t`
    // alone would. From 2000 towards 100, t = 0.1 gives 1810, and t = 0.2 then gives 1468 rather
    // than 1620. At t = 1 it is exactly `m_Radius`.
    const auto shrink = [this](float t) { m_CurrentRadius = Lerp(m_CurrentRadius, m_Radius, t); };
    m_Tweener = Tweens::Number(*this, 0, 1, kShrinkSeconds, shrink).OnComplete({this, &CircleShaderControl::StartYoYo});
}

void CircleShaderControl::StartYoYo() {
    const auto pulse = [this](float t) { m_CurrentRadius = Lerp(m_Radius, kPulseScale * m_Radius, t); };
    m_Tweener2 = Tweens::Number(*this, 0, 1, kPulseSeconds, pulse).SetLoops(Tween::kForever, LoopType::Yoyo);
}

float CircleShaderControl::GetCurrentRadius() const {
    // The far corner lies on the side away from the offset, hence the absolute values. On a 1080
    // by 1920 canvas, a target 200 across and 300 up from the middle gives (740, 1260), a radius
    // of about 1461.
    const Vec2 offset = GetCenterPos() - node().rect().center();
    const Vec2 toFarCorner = Vec2{std::abs(offset.x), std::abs(offset.y)} + node().size() / 2;
    return std::max(toFarCorner.length(), m_CurrentRadius);
}

Vec2 CircleShaderControl::WorldToCanvasPos(const Node& canvas, Vec2 world) {
    return canvas.InverseTransformPoint(Vec3(world, 0)).xy();
}

bool CircleShaderControl::IsRaycastLocationValid(Vec2 screenPoint, const Camera&) const {
    // False over the target lets the touch pass the image. With no target the image catches
    // touches everywhere.
    return !m_Target || !ContainsScreenPoint(*m_Target, screenPoint);
}

void CircleShaderControl::Aim(Node& target, GuideMask::Mode mode) {
    EndGuide();
    m_IsGuide = true;
    m_Target = &target;
    // The image covers the canvas, so its own space is the canvas's.
    const Rect bounds = target.worldBounds();
    const Vec2 min = WorldToCanvasPos(node(), bounds.min());
    const Vec2 max = WorldToCanvasPos(node(), bounds.max());
    m_Corners = {min, {min.x, max.y}, max, {max.x, min.y}};
    // Half the diagonal, so that the circle reaches the target's corners: 60 by 80 gives 50.
    m_Radius = target.name() == kBackdropName ? kBackdropRadius : (max - min).length() / 2;
    m_CurrentRadius = kOpenRadius;
    m_Material = {};
    m_Material.maskMode = mode;
    m_Material.center = GetCenterPos();
    m_Material.slider = m_CurrentRadius;
}

}  // namespace Tallowin::Game
