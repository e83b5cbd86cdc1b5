#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

/// Points on quadratic (second order) and cubic (third order) Bézier curves.
namespace Dorvi::BezierUtils {

using Engine::Vec3;

Vec3 Calculate2OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 Calculate3OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// The ends of equal steps of t: the start point is not among them, and the last is the end point.
std::vector<Vec3> Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum);
void Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> outData);
std::vector<Vec3> Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum);
void Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> outData);

}  // namespace Dorvi::BezierUtils
