/*
 * Measures directions with atan2 and sorts the angles into sectors of unequal width.
 */
#include "core/math/math_helper.h"

#include <cmath>

namespace Dorvi::MathHelper {
namespace {

enum AnimDir { kLeft = 3, kRight, kUpRight, kUpLeft, kDownRight, kDownLeft };

}  // namespace

float AngleOfVector(Engine::Vec3 v) {
    return std::atan2(v.y, v.x) * Engine::kRadToDeg;
}

float AngleFrom2Position(Engine::Vec3 from, Engine::Vec3 to) {
    return AngleOfVector(to - from);
}

int Angle2AnimDir(float angle) {
    // Left lies across the jump from 180 to -180, so both ends are tested first; each later test
    // then needs only its lower bound.
    if (angle > 150 || angle < -135) return kLeft;
    if (angle > 90) return kUpLeft;
    if (angle > 30) return kUpRight;
    if (angle >= -45) return kRight;
    return angle >= -90 ? kDownRight : kDownLeft;
}

}  // namespace Dorvi::MathHelper
