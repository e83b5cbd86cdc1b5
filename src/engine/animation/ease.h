#pragma once

#include <span>
#include <string_view>

namespace Engine {

/// The standard easing curves. After `Linear` they come in threes, which `Easing` relies on.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

std::span<const std::string_view> EnumNames(Ease);

/// An ease with its settings.
struct Easing {
    static constexpr float kDefaultAmplitude = 1.70158f;

    Ease ease = Ease::Linear;
    float amplitude = kDefaultAmplitude;  ///< How far the back and elastic eases overshoot.
    float period = 0;                     ///< Of the elastic eases, as a share of the whole; 0 chooses one.

    /// The progress at `t` of the time. Exactly 0 up to 0 and exactly 1 from 1 on.
    float operator()(float t) const;
};

}  // namespace Engine
