/*
 * Works out eased progress from one formula per curve, written for the "in" side only; the other
 * two sides are mirrored from it. Easing's call operator splits the enum's value into a curve and
 * a side by arithmetic, so Ease, Curve, Side and the table of names must keep matching orders.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace Engine {
namespace {

enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

constexpr int kSides = 3;
constexpr float kTurn = 2 * kPi;

float ElasticIn(float t, const Easing& easing) {
    constexpr float kDefaultPeriod = 0.3f;
    const float period = easing.period > 0 ? easing.period : kDefaultPeriod;
    // Below 1, the arcsine of 1 / amplitude would not exist. That phase makes the curve arrive at
    // exactly 1: at t = 1 the sine is -1 / amplitude.
    const float amplitude = std::max(easing.amplitude, 1.0f);
    const float phase = (t - 1) / period * kTurn - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    // Neighbouring arcs meet at height 1. At t = 0.5, x is 1.375, and the second arc gives
    // 0.015625 + 0.75, about 0.766.
    const float x = t * 2.75f;
    const auto arc = [x](float centre, float depth) { return (x - centre) * (x - centre) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

float EaseIn(Curve curve, float t, const Easing& easing) {
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * kTurn / 4);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Quint: return t * t * t * t * t;
        case Curve::Expo: return std::exp2(10 * (t - 1));
        case Curve::Circ: return 1 - std::sqrt(1 - t * t);
        case Curve::Elastic: return ElasticIn(t, easing);
        // Dips below 0 before it rises: with the default amplitude, t = 0.5 gives about -0.088.
        case Curve::Back: return t * t * ((easing.amplitude + 1) * t - easing.amplitude);
        case Curve::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

std::span<const std::string_view> EnumNames(Ease) {
    static constexpr std::string_view kNames[] = {
        "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
        "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
        "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",
        "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};
    return kNames;
}

float Easing::operator()(float t) const {
    // The ends are answered here because some formulas miss them: Expo would give 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // InOutCubic has the value 9, so index is 8: 8 / 3 = 2 is Cubic and 8 % 3 = 2 is InOut.
    const int index = static_cast<int>(ease) - 1;
    const auto in = [&](float x) { return EaseIn(static_cast<Curve>(index / kSides), x, *this); };
    switch (static_cast<Side>(index % kSides)) {
        case Side::In: return in(t);
        case Side::Out: return 1 - in(1 - t);
        case Side::InOut: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace Engine
