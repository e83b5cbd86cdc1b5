/*
 * Composes short effects for labels, images and nodes from the library's basic tweens. Lambdas
 * that run after the call hold copies of the callback and the text.
 */
#include "ui/widgets/tweens/tween_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "platform/text/utf8.h"

namespace Dorvi::TweenHelper {
namespace {

constexpr float kSpriteScaleSeconds = 0.8f;
constexpr float kSpriteShowSeconds = 2;

}  // namespace

Tween DoText(Text* label, std::string_view context, float speed) {
    if (!label || context.empty()) return {};
    label->SetText({});
    // Cut by code points, so a multi-byte character is never split. Five characters at a speed of
    // 0.1 take 0.5 seconds.
    const std::u32string characters = Platform::DecodeUtf8(context);
    const auto length = static_cast<float>(characters.size());
    return Tweens::Number(*label, 0, length, length * speed, [label, characters](float typed) {
        // A value below zero would turn into a huge count and show the whole text.
        label->SetText(Platform::EncodeUtf8(characters.substr(0, std::lround(std::max(typed, 0.f)))));
    });
}

Tween DoDelay(float duration) {
    // A static owner lasts until the program exits, so it does not cut the delay short.
    static const Lifetime s_WholeRun;
    return Tweens::Delay(s_WholeRun, duration);
}

Tween DoSpriteScale(Image* image, Run<bool> callback, bool bWin) {
    if (!image) return {};
    Node& node = image->node();
    const auto shrink = [&node, callback, bWin] {
        const auto report = [callback, bWin] { callback(bWin); };
        // This tween is made only when the growing completes, so the handle returned earlier does
        // not control it. The callback comes 0.8 + 2 + 0.8 = 3.6 seconds after the start.
        Tweens::Scale(node, 0.f, kSpriteScaleSeconds).SetDelay(kSpriteShowSeconds).OnComplete(report);
    };
    return Tweens::Scale(node, 1.f, kSpriteScaleSeconds).OnComplete({&node, shrink});
}

Sequence DoScale(Node& target, float dstValue, float duration, int loop) {
    const Sequence sequence = Tweens::NewSequence(target);
    sequence.Append(Tweens::Scale(target, dstValue, duration / 2).SetEase(Ease::InSine));
    sequence.Append(Tweens::Scale(target, target.localScale(), duration / 2).SetEase(Ease::OutSine));
    sequence.SetLoops(loop);
    return sequence;
}

}  // namespace Dorvi::TweenHelper
