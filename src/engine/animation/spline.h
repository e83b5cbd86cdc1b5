#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// A Catmull-Rom curve through given points, measured so that it can be travelled at an even speed.
class Spline {
public:
    /// There must be at least one point.
    explicit Spline(std::vector<Vec3> points);

    /// The place at this share of the curve's length, from 0 to 1.
    Vec3 At(float share) const;

private:
    /// `step` counts the measured steps, and may lie between two.
    Vec3 AtStep(float step) const;

    std::vector<Vec3> m_Points;
    /// The length of the curve up to each step.
    std::vector<float> m_Lengths;
};

}  // namespace Engine
