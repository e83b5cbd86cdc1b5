#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// How the graphics of a subtree are drawn, beyond what they say themselves.
struct DrawState {
    Color tint;
    /// From the world to where things appear.
    Affine warp;
    /// In the world, after the warp.
    std::optional<Rect> clip;

    /// Shows the subtree scaled about a world point and then shifted.
    void Warp(Vec2 center, float scale, Vec2 shift = {}) {
        warp = warp * Affine{{scale, 0}, {0, scale}, center * (1 - scale) + shift};
    }
};

/// A component that changes how the graphics on and under its node look. The nodes themselves stay as they are, so
/// it never fights a tween or moves a target from under the finger.
class DrawModifier {
public:
    virtual void Modify(DrawState& state) const = 0;
    /// For a modifier that hides its subtree now and is about to show it: adds to `states` the states, made from
    /// `state` as `Modify` makes them, that the subtree will be drawn in on its way in and at rest, as far as they
    /// differ in what must be made ready for them. Drawn ahead in those, the subtree's first frames find their glyphs
    /// and pictures made already.
    virtual void Coming(const DrawState& /*state*/, std::vector<DrawState>& /*states*/) const {}

protected:
    ~DrawModifier() = default;
};

}  // namespace Engine
