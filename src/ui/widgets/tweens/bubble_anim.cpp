/*
 * Builds sequences that change a node's scale and bring it back towards the one it had at the
 * call, and keeps a table of tweens by object and name. The sequences do not enter the table by
 * themselves; playTweenToTarget puts them there. A sequence started while another is midway takes
 * the midway scale as its rest.
 */
#include "ui/widgets/tweens/bubble_anim.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"

namespace Dorvi::BubbleAnim {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopRiseShare = 0.6f;
constexpr float kWobble = 0.1f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceAmplitude = 0.1f, kBouncePeriod = 0.3f;
constexpr float kExhaledScale = 0.9f, kInhaledScale = 1.1f;
constexpr float kBreathHoldShare = 0.2f;

std::unordered_map<std::string, Tween> s_AllTweenMap;

}  // namespace

Sequence PlayPopAction(Node& node, float duration) {
    const Vec3 scale = node.localScale();
    // For a duration of 1, the node grows for 0.6 seconds and returns in 0.4.
    return Tweens::NewSequence(node)
        .Append(Tweens::Scale(node, scale * kPopScale, duration * kPopRiseShare))
        .Append(Tweens::Scale(node, scale, duration * (1 - kPopRiseShare)));
}

Sequence PlayBubbleAction(Node& node, float duration, float circle, int loop) {
    const auto wobble = [&node, circle, scale = node.localScale()](float schedule) {
        // The last factor fades the wobble to nothing, so the node ends at its own scale. With a
        // circle of 2 and a schedule of 0.25 the stretch is 1 * 0.1 * 0.75 = 0.075, added to x and
        // taken from y.
        const float stretch = std::sin(schedule * circle * kPi) * kWobble * (1 - schedule);
        node.SetLocalScale(scale + Vec3(stretch, -stretch));
    };
    const Sequence sequence = Tweens::NewSequence(node).Append(Tweens::Progress(node, duration, wobble));
    sequence.SetLoops(loop);
    return sequence;
}

Sequence PlayBubbleAction2(Node& node, float duration, float delay, int loop) {
    const Sequence sequence = Tweens::NewSequence(node);
    if (delay > 0) sequence.AppendInterval(delay);
    for (const Vec3 scale : {node.localScale() * kBounceScale, node.localScale()}) {
        sequence.Append(
            Tweens::Scale(node, scale, duration).SetEase(Ease::OutElastic, kBounceAmplitude, kBouncePeriod));
    }
    sequence.SetLoops(loop);
    return sequence;
}

Sequence PlayBreathEffect(Node& node, float duration, int loop) {
    const Vec3 scale = node.localScale();
    // Set at once, because every pass ends at this scale and the next one can then begin without a
    // jump. A pass lasts 2.2 times the duration.
    node.SetLocalScale(scale * kExhaledScale);
    const Sequence sequence = Tweens::NewSequence(node);
    sequence.Append(Tweens::Scale(node, scale * kInhaledScale, duration).SetEase(Ease::InOutSine));
    sequence.AppendInterval(duration * kBreathHoldShare);
    sequence.Append(Tweens::Scale(node, scale * kExhaledScale, duration).SetEase(Ease::InOutSine));
    sequence.SetLoops(loop);
    return sequence;
}

void playTweenToTarget(const Object& obj, Tween tween, std::string_view name, bool complate) {
    // Nothing else takes entries out of the table.
    std::erase_if(s_AllTweenMap, [](const auto& entry) { return !entry.second; });
    // The generation fills the upper 32 bits, so two objects that use the same slot in turn get
    // different keys.
    const uint64_t instanceId = uint64_t{obj.id().generation} << 32 | obj.id().slot;
    // Replaced first, since the completion callback may register another.
    const Tween earlier = std::exchange(s_AllTweenMap[fmt::format("{0}-{1}", instanceId, name)], tween);
    if (complate) {
        earlier.Complete();
    } else {
        earlier.Kill();
    }
}

}  // namespace Dorvi::BubbleAnim
