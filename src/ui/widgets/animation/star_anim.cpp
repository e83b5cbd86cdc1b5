/*
 * Fades star images in and out. OnCreate gathers the stars and, with auto play, gives each an
 * endless twinkle; ShowOnce and ShowLoop kill those twinkles through Play and run flashes instead,
 * after which the twinkles do not come back.
 */
#include "ui/widgets/animation/star_anim.h"

#include "core/util/random_helper.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"

namespace Dorvi {
namespace {

struct Seconds {
    float least;
    float most;

    float Pick() const { return RandomHelper::Range(least, most); }
};

struct Flash {
    float delay;
    Seconds rise;
    Seconds fall;
};

constexpr Seconds kTwinkleFall{1, 2}, kTwinkleRise{0.5f, 2}, kTwinkleDelay{1, 4};
constexpr Flash kSingleFlash{1, {0.2f, 0.5f}, {0.5f, 1}};
constexpr Flash kLoopFlash{0.8f, {0.2f, 0.3f}, {0.5f, 0.6f}};
// Longer than the slowest flash, 0.8 + 0.3 + 0.6 = 1.7 seconds, so each one ends before the next
// Play kills it.
constexpr float kLoopSeconds = 1.8f;

/// Fades to `alpha` and then to its opposite.
Sequence FadeAndBack(Image& star, float alpha, Seconds there, Seconds back) {
    const Sequence sequence = Tweens::NewSequence(star);
    sequence.Append(Tweens::Fade(star, alpha, there.Pick()));
    return sequence.Append(Tweens::Fade(star, 1 - alpha, back.Pick()));
}

void Play(const std::vector<Ref<Image>>& stars, const Flash& flash) {
    for (Image* star : stars) {
        if (!star) continue;
        // The old fade has to go first, or two sequences would drive the same alpha.
        Tweens::Kill(*star);
        FadeAndBack(*star, 1, flash.rise, flash.fall).SetDelay(flash.delay);
    }
}

}  // namespace

void StarAnim::OnCreate() {
    // Stars set in the template take precedence over those found among the children.
    if (m_Stars.empty()) {
        for (Image* image : node().GetComponentsInChildren<Image>()) m_Stars.emplace_back(image);
    }
    if (!m_IsAutoPlay) return;
    for (Image* star : m_Stars) {
        if (!star) continue;
        // The lengths are drawn once, before the looping, so each star keeps its own rhythm.
        FadeAndBack(*star, 0, kTwinkleFall, kTwinkleRise).SetDelay(kTwinkleDelay.Pick()).SetLoops(Tween::kForever);
    }
}

void StarAnim::ShowOnce() {
    Play(m_Stars, kSingleFlash);
}

void StarAnim::ShowLoop() {
    // Ends an earlier loop, so that a second call does not leave two of them flashing the same
    // stars.
    StopAllRoutines();
    StartRoutine(ShowLoopInternal());
}

Routine StarAnim::ShowLoopInternal() {
    while (true) {
        Play(m_Stars, kLoopFlash);
        co_await WaitSeconds(kLoopSeconds);
    }
}

void StarAnim::Bind(Fields& fields) {
    fields("m_Stars", m_Stars)("m_IsAutoPlay", m_IsAutoPlay);
}

}  // namespace Dorvi
