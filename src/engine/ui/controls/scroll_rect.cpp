/*
 * Moves the content by its anchored position, within the range that `travel` works out afresh from
 * the current rectangles. A drag places the content directly, while the late update only measures
 * its speed; without a drag, `Glide` moves each scrolling axis by spring, wheel or remaining
 * speed, in that order of precedence. Velocity and wheel distance carry over between frames, so
 * whatever takes hold of the content clears them first.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"

namespace Engine {
namespace {

/// The share of its speed that a glide has left after a second.
constexpr float kGlideDecay = 0.135f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
/// These are rates, per second: of the spring at the ends, of the wheel's easing, and of following the finger's speed.
constexpr float kSpringRate = 16;
constexpr float kWheelRate = 18;
constexpr float kSpeedTrackingRate = 20;
constexpr float kWheelStep = 110;
/// How much of a pull beyond the end the content follows at first.
constexpr float kStretchiness = 0.55f;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

float Clamped(float position, const Rect& range, float Vec2::*axis) {
    return std::clamp(position, range.min().*axis, range.max().*axis);
}

/// Approaches the length of the view however far the finger goes.
float Stretch(float pull, float viewLength) {
    // In a view 550 long, a pull of 1000 gives 550 * (1 - 1 / 2) = 275. The sign of the pull is
    // put back at the end.
    if (viewLength <= 0) return 0;
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * kStretchiness / viewLength + 1)), pull);
}

// The share of a remaining distance to cover in this time. Two half steps leave as much as one
// whole step, so the easing does not depend on the frame rate.
float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

Node* ScrollRect::content() const {
    return m_Content;
}

void ScrollRect::SetContent(Node* content) {
    m_Content = content;
}

Node* ScrollRect::view() const {
    return m_Content ? m_Content->parent() : nullptr;
}

// Needs a `view`, which callers check. The minimum aligns the content's top right with the view's,
// the maximum the bottom left. A view from 0 to 400 with content 1000 tall, pivot and anchors at y
// 1 and scale 1, gives 0 to 600, where 0 shows the top. The minimum never exceeds the maximum, as
// `std::clamp` requires.
Rect ScrollRect::travel() const {
    const Rect window = view()->rect(), rect = m_Content->rect();
    const Vec2 scale = m_Content->localScale().xy(), pivot = m_Content->pivot();
    const Vec2 anchors = m_Content->anchorMin() + (m_Content->anchorMax() - m_Content->anchorMin()) * pivot;
    const Vec2 origin = window.min() + window.size() * anchors;
    Vec2 min = window.max() - rect.max() * scale - origin, max = window.min() - rect.min() * scale - origin;
    for (const Axis axis : kAxes) {
        // Content that is smaller than the view rests where its pivot says.
        if (min.*axis > max.*axis) min.*axis = max.*axis = Lerp(max.*axis, min.*axis, pivot.*axis);
    }
    return Rect::FromCorners(min, max);
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!view()) return {};
    const Rect range = travel();
    Vec2 normalized = m_Content->pivot();
    for (const Axis axis : kAxes) {
        const float length = range.size().*axis;
        // An axis with nowhere to go keeps the pivot as its answer, which also avoids a division
        // by zero.
        if (length > 0) normalized.*axis = (range.max() - m_Content->anchoredPosition()).*axis / length;
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) SetNormalized(axis, position.*axis);
}

void ScrollRect::SetNormalized(Axis axis, float value) {
    if (!view()) return;
    const Rect range = travel();
    Vec2 position = m_Content->anchoredPosition();
    // The axis runs backwards: over a travel of 0 to 600, a value of 1 gives 0 and 0.25 gives 450.
    position.*axis = range.max().*axis - range.size().*axis * value;
    m_Content->SetAnchoredPosition(position);
    m_Velocity.*axis = m_WheelDistance.*axis = 0;
}

void ScrollRect::StopMovement() {
    m_Velocity = m_WheelDistance = {};
}

void ScrollRect::ClampContent() {
    if (!view()) return;
    Vec2 position = m_Content->anchoredPosition();
    for (const Axis axis : kAxes) {
        if (Scrolls(axis)) position.*axis = Clamped(position.*axis, travel(), axis);
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    // Measured in the view, which stays put, rather than in the content, which moves with the
    // finger.
    if (view()) m_Drag = Drag{ScreenToLocal(*view(), event.position), m_Content->anchoredPosition()};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_Drag || !view()) return;
    // Worked out from the start of the drag each time, so neither clamping nor stretching builds
    // up an error.
    const Vec2 wanted = m_Drag->contentStart + ScreenToLocal(*view(), event.position) - m_Drag->pointerStart;
    const Rect range = travel();
    Vec2 position = m_Content->anchoredPosition();
    for (const Axis axis : kAxes) {
        if (!Scrolls(axis)) continue;
        const float inside = Clamped(wanted.*axis, range, axis);
        position.*axis = inside + (m_Elastic ? Stretch(wanted.*axis - inside, view()->size().*axis) : 0);
    }
    m_Content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    m_Drag.reset();
    if (!m_Inertia) StopMovement();
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (m_Drag) return;
    m_Velocity = {};
    // Most mice have only the one wheel, so it also serves a list that runs sideways.
    const Vec2 notches = m_Vertical ? event.wheel : Vec2{event.wheel.x - event.wheel.y, 0};
    // Only noted here; `Glide` pays it out over the coming frames. In a sideways list a wheel y of
    // -1 asks for -110 along x, which brings in what lies to the right.
    m_WheelDistance -= notches * kWheelStep;
}

bool ScrollRect::Covers(Vec2 localPoint) const {
    return node().rect().Contains(localPoint);
}

void ScrollRect::Bind(Fields& fields) {
    fields("content", m_Content)("horizontal", m_Horizontal)("vertical", m_Vertical);
    fields("elastic", m_Elastic)("inertia", m_Inertia);
}

void ScrollRect::OnDisable() {
    m_Drag.reset();
    StopMovement();
}

void ScrollRect::OnLateUpdate() {
    if (!view()) return;
    const float seconds = std::min(Time::unscaledDeltaTime(), Time::kMaxDeltaTime);
    Vec2 position = m_Content->anchoredPosition();
    if (!m_Drag) {
        const Rect range = travel();
        for (const Axis axis : kAxes) {
            if (Scrolls(axis)) position.*axis = Glide(axis, position.*axis, range, seconds);
        }
        m_Content->SetAnchoredPosition(position);
    } else if (seconds > 0) {
        // Smoothed over several frames, so that a single uneven one does not decide the speed of
        // the flick.
        m_Velocity = Lerp(m_Velocity, (position - m_LastPosition) / seconds, Approach(kSpeedTrackingRate, seconds));
    }
    // Compares with the last frame's position, so moves made by other code are reported too.
    if (std::exchange(m_LastPosition, position) != position) onValueChanged(normalizedPosition());
}

float ScrollRect::Glide(Axis axis, float position, const Rect& range, float seconds) {
    float &speed = m_Velocity.*axis, &wheel = m_WheelDistance.*axis;
    const float inside = Clamped(position, range, axis), excess = position - inside;

    if (excess != 0) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float pull = (speed + kSpringRate * excess) * seconds, left = 1 - Approach(kSpringRate, seconds);
        // From an excess of 100 at rest, a sixtieth of a second leaves about 97 and a speed of
        // about -327. Content that is not elastic goes straight to its end instead.
        const float remaining = (excess + pull) * left;
        speed = (speed - kSpringRate * pull) * left;
        if (m_Elastic && std::abs(remaining) > kRestDistance) return inside + remaining;
        speed = 0;
        return inside;
    }
    if (wheel != 0) {
        const float step = std::abs(wheel) > kRestDistance ? wheel * Approach(kWheelRate, seconds) : wheel;
        const float reached = Clamped(position + step, range, axis);
        // What the end of the travel cuts off is dropped, or the wheel would keep pushing against
        // it.
        wheel = reached == position + step ? wheel - step : 0;
        return reached;
    }
    speed = std::abs(speed) > kRestSpeed ? speed * std::pow(kGlideDecay, seconds) : 0;
    const float next = position + speed * seconds;
    // Elastic content may run past its end here; the spring takes over in the next frame.
    return m_Elastic ? next : Clamped(next, range, axis);
}

}  // namespace Engine
