#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "engine/animation/tween.h"

namespace Engine {
class Node;
}  // namespace Engine

/// Springy changes of scale, relative to the scale that the node has at the call. Each is playing when it is returned;
/// `loop` is the number of passes, or `Tween::kForever`.
namespace Dorvi::BubbleAnim {

Sequence PlayPopAction(Node& node, float duration);
/// Squashes and stretches `circle` times, ever less.
Sequence PlayBubbleAction(Node& node, float duration, float circle, int loop);
/// An elastic bounce out and another back, each of `duration`. The delay is part of every pass.
Sequence PlayBubbleAction2(Node& node, float duration, float delay, int loop);
Sequence PlayBreathEffect(Node& node, float duration, int loop);

/// Keeps one tween to an object and a name: the one before it is completed, or else stopped where it stands.
void playTweenToTarget(const Object& obj, Tween tween, std::string_view name, bool complate);

}  // namespace Dorvi::BubbleAnim
