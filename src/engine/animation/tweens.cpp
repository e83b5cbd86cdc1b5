/*
 * Builds the ready-made tweens out of `Progress`, which registers a state with the default ease.
 * Most go through `To`, which reads the start value at the first application, so a delayed tween
 * sets off from wherever its target is by then. Paths and relative turns keep such a late start
 * value themselves.
 */
#include "engine/animation/tweens.h"

#include <cmath>

#include "engine/animation/spline.h"
#include "engine/animation/tween_state.h"
#include "engine/scene/node.h"

namespace Engine::Tweens {
namespace {

constexpr float kFullTurn = 360;

// Copied into each tween by `Progress`, so a change leaves existing tweens as they are.
Ease s_DefaultEase = Ease::Linear;

template <class T>
using Getter = T (Transform::*)() const;
template <class T>
using Setter = void (Transform::*)(T);

template <class T>
Tween Property(Node& node, Getter<T> getter, Setter<T> setter, T end, float duration) {
    const auto get = [&node, getter] { return (node.*getter)(); };
    const auto set = [&node, setter](T value) { (node.*setter)(value); };
    return To(node, get, set, end, duration);
}

Tween Axis(Node& node, Getter<Vec3> getter, Setter<Vec3> setter, float Vec3::*axis, float end, float duration) {
    const auto get = [&node, getter, axis] { return (node.*getter)().*axis; };
    const auto set = [&node, getter, setter, axis](float value) {
        // The whole vector is read afresh for each write, so tweens on different axes of one
        // property can run side by side.
        Vec3 whole = (node.*getter)();
        whole.*axis = value;
        (node.*setter)(whole);
    };
    return To(node, get, set, end, duration);
}

/// The angle, equal to `current` but for full turns, from which a straight run to `end` turns as `mode` asks.
float StartAngle(float current, float end, RotateMode mode) {
    // From 350 to 10 the difference is -340, whose remainder is 20. The run therefore starts at
    // -10 and turns 20 degrees forward, not 340 back.
    if (mode == RotateMode::Shortest) return end - std::remainder(end - current, kFullTurn);
    // Brings the angle into 0 to 360: -90 becomes 270, so a run to 720 turns 450 degrees.
    return current - kFullTurn * std::floor(current / kFullTurn);
}

}  // namespace

void SetDefaultEase(Ease ease) {
    s_DefaultEase = ease;
}

void Kill(const Object& target) {
    TweenState::KillAllOf(target);
}

Tween Progress(const Object& target, float duration, Callback<void(float)> apply) {
    return Tween(TweenState::Create(target, duration, {s_DefaultEase}, std::move(apply)));
}

Tween Delay(const Object& target, float duration) {
    // Without a function to apply, the state only lets its time pass and then completes.
    return Progress(target, duration, nullptr);
}

Sequence NewSequence(const Object& target) {
    // The length starts at 0 and grows as parts are added. Since nothing is applied, the ease has
    // no effect.
    return Sequence(TweenState::Create(target, 0, {}, nullptr));
}

Tween Move(Node& node, Vec3 end, float duration) {
    return Property(node, &Node::position, &Node::SetPosition, end, duration);
}

Tween LocalMove(Node& node, Vec3 end, float duration) {
    return Property(node, &Node::localPosition, &Node::SetLocalPosition, end, duration);
}

Tween LocalMoveX(Node& node, float end, float duration) {
    return Axis(node, &Node::localPosition, &Node::SetLocalPosition, &Vec3::x, end, duration);
}

Tween LocalMoveY(Node& node, float end, float duration) {
    return Axis(node, &Node::localPosition, &Node::SetLocalPosition, &Vec3::y, end, duration);
}

Tween Path(Node& node, std::vector<Vec3> points, float duration) {
    return Progress(node, duration, [&node, points, spline = std::optional<Spline>()](float t) mutable {
        if (!spline) {
            // The node's place is added unless the points already begin there, which also gives
            // the spline the point it needs when the list is empty.
            if (points.empty() || points.front() != node.position()) points.insert(points.begin(), node.position());
            // `points` is moved away here, so the curve can be built only once; later passes
            // travel the same one.
            spline.emplace(std::move(points));
        }
        // `At` clamps its share, so an ease that overshoots stops at the ends of the curve.
        node.SetPosition(spline->At(t));
    });
}

Tween Scale(Node& node, Vec3 end, float duration) {
    return Property(node, &Node::localScale, &Node::SetLocalScale, end, duration);
}

Tween Scale(Node& node, float end, float duration) {
    return Scale(node, Vec3::All(end), duration);
}

Tween ScaleX(Node& node, float end, float duration) {
    return Axis(node, &Node::localScale, &Node::SetLocalScale, &Vec3::x, end, duration);
}

Tween LocalRotate(Node& node, Vec3 angles, float duration, RotateMode mode) {
    if (mode == RotateMode::Relative) {
        return Progress(node, duration, [&node, angles, start = std::optional<Vec3>()](float t) mutable {
            if (!start) start = node.localEulerAngles();
            // Adds to the remembered start, not to the current angles, so that steps do not pile
            // up.
            node.SetLocalEulerAngles(*start + angles * t);
        });
    }
    const auto get = [&node, angles, mode] {
        const Vec3 now = node.localEulerAngles();
        // Each axis is shifted by full turns only, so the node does not jump when the tween
        // starts.
        return Vec3(StartAngle(now.x, angles.x, mode), StartAngle(now.y, angles.y, mode),
                    StartAngle(now.z, angles.z, mode));
    };
    const auto set = [&node](Vec3 value) { node.SetLocalEulerAngles(value); };
    return To(node, get, set, angles, duration);
}

}  // namespace Engine::Tweens
