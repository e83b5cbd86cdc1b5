/*
 * Weighs the control points to get one point of a curve, and fills whole lists through a single
 * sampler. The forms that return a vector only size it and hand it to the span forms, which write
 * into the caller's memory.
 */
#include "core/math/bezier_utils.h"

#include <algorithm>

namespace Dorvi::BezierUtils {
namespace {

// Four points get t = 0.25, 0.5, 0.75 and 1. An empty span never reaches the division.
template <class Curve>
void Sample(std::span<Vec3> points, Curve curve) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = curve(static_cast<float>(i + 1) / static_cast<float>(points.size()));
    }
}

}  // namespace

Vec3 Calculate2OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vec3 Calculate3OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<Vec3> Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum) {
    // A negative count would turn into a huge size, so it gives an empty list.
    std::vector<Vec3> points(std::max(segmentNum, 0));
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

void Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> outData) {
    Sample(outData, [&](float t) { return Calculate2OrderPoint(t, p0, p1, p2); });
}

std::vector<Vec3> Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum) {
    std::vector<Vec3> points(std::max(segmentNum, 0));
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> outData) {
    Sample(outData, [&](float t) { return Calculate3OrderPoint(t, p0, p1, p2, p3); });
}

}  // namespace Dorvi::BezierUtils
