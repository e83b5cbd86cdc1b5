#pragma once

#include "engine/base/math.h"

/// Angles in the plane, in degrees from -180 to 180, counter-clockwise from the x axis.
namespace Dorvi::MathHelper {

float AngleOfVector(Engine::Vec3 v);
float AngleFrom2Position(Engine::Vec3 from, Engine::Vec3 to);

/// Which of six animations faces that way: 4 right, 5 up and right, 6 up and left, 3 left, 8 down and left, 7 down
/// and right.
int Angle2AnimDir(float angle);

}  // namespace Dorvi::MathHelper
