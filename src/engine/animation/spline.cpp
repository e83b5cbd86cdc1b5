/*
 * Measures a curve by cutting each segment into 32 straight steps and summing their lengths. `At`
 * searches those sums for the wanted length and turns it into a fractional step, which `AtStep`
 * evaluates.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t kStepsPerSegment = 32;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : m_Points(std::move(points)), m_Lengths{0} {
    Vec3 last = m_Points.front();
    for (size_t step = 1; step <= (m_Points.size() - 1) * kStepsPerSegment; ++step) {
        const Vec3 next = AtStep(static_cast<float>(step));
        m_Lengths.push_back(m_Lengths.back() + (next - last).length());
        last = next;
    }
}

Vec3 Spline::At(float share) const {
    const float length = Clamp01(share) * m_Lengths.back();
    // The first sum strictly greater than `length`, so the division below is never by zero, even
    // where points repeat. At the full length, or with a single point, there is none.
    const auto after = std::ranges::upper_bound(m_Lengths, length);
    if (after == m_Lengths.end()) return m_Points.back();
    const auto before = after - 1;
    return AtStep(static_cast<float>(before - m_Lengths.begin()) + (length - *before) / (*after - *before));
}

Vec3 Spline::AtStep(float step) const {
    // Step 40 gives position 1.25: segment 1, a quarter of the way along.
    const float position = step / kStepsPerSegment;
    const int segment = static_cast<int>(position);
    const float t = position - static_cast<float>(segment);
    const auto point = [&](int offset) {
        // Clamping repeats the end points where a segment has no neighbour.
        return m_Points[std::clamp(segment + offset, 0, static_cast<int>(m_Points.size()) - 1)];
    };
    // A cubic between two points, heading at each from its predecessor to its successor.
    const Vec3 chord = point(1) - point(0);
    const Vec3 leaving = (point(1) - point(-1)) / 2;
    const Vec3 arriving = (point(2) - point(0)) / 2;
    return point(0) + (leaving + (chord * 3 - leaving * 2 - arriving + (leaving + arriving - chord * 2) * t) * t) * t;
}

}  // namespace Engine
