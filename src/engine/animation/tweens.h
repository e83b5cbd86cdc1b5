#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/math.h"

namespace Engine {

class Node;

enum class RotateMode {
    /// The short way round.
    Shortest,
    /// From the current angle, taken between 0 and 360, to the given one through every full turn between them.
    FullTurns,
    /// By the given angle.
    Relative,
};

/// Makes tweens. The first argument is always the target: the tween ends with it and `Kill` finds the tween by it,
/// so the functions handed in may capture the target by reference. Durations are seconds.
namespace Tweens {

/// The ease of tweens made from now on; linear at first.
void SetDefaultEase(Ease ease);
/// Kills every tween with this target or owner. A node's components are targets of their own.
void Kill(const Object& target);

/// Calls `apply` with the eased progress, which ends on exactly 1.
Tween Progress(const Object& target, float duration, Callback<void(float)> apply);
/// Changes nothing; for its completion callback, or as a pause in a sequence.
Tween Delay(const Object& target, float duration);
Sequence NewSequence(const Object& target);

/// Takes a property from what `get` gives when the tween starts to `end`.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T end, float duration) {
    return Progress(target, duration, [get, set, end, start = std::optional<T>()](float t) mutable {
        if (!start) start = get();
        set(t == 1 ? end : Lerp(*start, end, t));
    });
}

/// Hands `set` the numbers from `start` to `end`.
template <class Set>
Tween Number(const Object& target, float start, float end, float duration, Set set) {
    const auto get = [start] { return start; };
    return To(target, get, set, end, duration);
}

Tween Move(Node& node, Vec3 end, float duration);
Tween LocalMove(Node& node, Vec3 end, float duration);
Tween LocalMoveX(Node& node, float end, float duration);
Tween LocalMoveY(Node& node, float end, float duration);
/// At an even speed along a Catmull-Rom curve from where the node stands through these world points.
Tween Path(Node& node, std::vector<Vec3> points, float duration);
Tween Scale(Node& node, Vec3 end, float duration);
Tween Scale(Node& node, float end, float duration);
Tween ScaleX(Node& node, float end, float duration);
Tween LocalRotate(Node& node, Vec3 angles, float duration, RotateMode mode = RotateMode::Shortest);

/// For anything with an `alpha` or a `color` property: a canvas group, a graphic, a sprite renderer.
template <class T>
Tween Fade(T& target, float alpha, float duration) {
    if constexpr (requires { target.SetAlpha(target.alpha()); }) {
        const auto get = [&target] { return target.alpha(); };
        const auto set = [&target](float value) { target.SetAlpha(value); };
        return To(target, get, set, alpha, duration);
    } else {
        const auto get = [&target] { return target.color().a; };
        const auto set = [&target](float value) { target.SetColor(target.color().WithAlpha(value)); };
        return To(target, get, set, alpha, duration);
    }
}

}  // namespace Tweens
}  // namespace Engine
