#pragma once

#include "core/engine_names.h"
#include "engine/animation/tweens.h"
#include "engine/scene/node.h"

namespace Dorvi {

/// Sets a node turning clockwise, until its tweens are killed, to show that an ad is loading.
inline void StartAdSpinner(Node& spinner) {
    constexpr float kTurnSeconds = 5;
    Tweens::LocalRotate(spinner, {0, 0, -360}, kTurnSeconds, RotateMode::Relative)
        .SetEase(Ease::Linear)
        .SetUnscaledTime()
        .SetLoops(Tween::kForever, LoopType::Restart);
}

}  // namespace Dorvi
