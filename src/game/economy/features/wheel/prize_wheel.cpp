/*
 * Turns a disc under a pointer and keeps the ring on the segment the pointer is over. Both kinds
 * of spin are tweens on `m_Disc`, and their updates read its angle back into a segment, so ring,
 * tick and knock follow what is seen. A spin to a chosen segment ends in the celebration, then the
 * caller's callback.
 */
#include "game/economy/features/wheel/prize_wheel.h"

#include <cmath>
#include <numeric>

#include "core/util/random_helper.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "resources/audio/audio_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr int kFullTurn = 360;
constexpr int kSegmentAngle = kFullTurn / PrizeWheel::kSegments;
constexpr int kLeadTurns = 2;
/// How many degrees off a segment's middle the pointer may stop.
constexpr int kJitter = 5;
constexpr float kSecondsPerTurn = 2;
constexpr float kCelebrationSeconds = 0.5f;
/// A passing segment knocks the pointer aside by this angle.
constexpr float kPointerKnock = 22;
constexpr float kPointerSettleSeconds = 0.18f;

}  // namespace

// Takes each weight it passes off the draw. With {40, 40, 5, 0, 0, 15} a draw of 82 becomes 42,
// then 2, and stops at index 2. A zero weight is stepped over unless it is the last.
int PrizeWheel::PickByWeight(std::span<const int> weights) {
    int draw = RandomHelper::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    while (index + 1 < std::ssize(weights) && draw >= weights[index]) draw -= weights[index++];
    return index;
}

int PrizeWheel::SegmentAt(float degrees) {
    // The disc turns towards negative angles, so -130 degrees gives segment 2. An angle of 60
    // gives -1, which the second remainder brings back to 5.
    const int steps = static_cast<int>(std::lround(-degrees / kSegmentAngle));
    return (steps % kSegments + kSegments) % kSegments;
}

int PrizeWheel::pointedSegment() const {
    return SegmentAt(m_Disc->localRotation());
}

void PrizeWheel::SpinTo(int segment, Action onShown) {
    // Segment 2 with a jitter of 3 gives 3 - 120 - 720 = -837 degrees, which takes 4.65 seconds.
    // The jitter must stay under half a segment, 30 degrees, or the pointer would stop on a
    // neighbour.
    const auto angle =
        static_cast<float>(RandomHelper::Range(-kJitter, kJitter) - segment * kSegmentAngle - kLeadTurns * kFullTurn);
    Tweens::Kill(*m_Disc);
    Tweens::LocalRotate(*m_Disc, {0, 0, angle}, -angle / kFullTurn * kSecondsPerTurn, RotateMode::FullTurns)
        .SetEase(Ease::OutQuart)
        .OnUpdate({this, &PrizeWheel::FollowPointer})
        .OnComplete({this, [this, onShown] { Celebrate(onShown); }});
}

void PrizeWheel::SpinForever() {
    Tweens::Kill(*m_Disc);
    Tweens::LocalRotate(*m_Disc, {0, 0, -kFullTurn}, 1, RotateMode::Relative)
        .SetLoops(Tween::kForever)
        .OnUpdate({this, &PrizeWheel::FollowPointer});
}

void PrizeWheel::Select(int segment) {
    m_Selected = segment;
    for (int i = 0; i < std::ssize(m_PrizeItem); ++i) m_PrizeItem[i]->SetActive(i == segment);
}

void PrizeWheel::Bind(Fields& fields) {
    fields("m_Disc", m_Disc)("m_Pointer", m_Pointer)("m_Effect", m_Effect)("m_PrizeItem", m_PrizeItem);
}

void PrizeWheel::FollowPointer() {
    // Without this the tick and the knock would restart on every update, not just when the segment
    // changes.
    if (pointedSegment() == m_Selected) return;
    Select(pointedSegment());
    AudioMgr::S()->PlaySoundShoot("WheelTickSou");
    Tweens::Kill(*m_Pointer);
    m_Pointer->SetLocalRotation(kPointerKnock);
    Tweens::LocalRotate(*m_Pointer, {}, kPointerSettleSeconds).SetEase(Ease::OutBack);
}

void PrizeWheel::Celebrate(const Action& onShown) {
    m_Effect->SetActive(true);
    Tweens::Delay(*this, kCelebrationSeconds).OnComplete({this, [this, onShown] {
                                                              m_Effect->SetActive(false);
                                                              onShown();
                                                          }});
}

}  // namespace Tallowin::Game
