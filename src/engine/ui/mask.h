#pragma once

#include "engine/scene/component.h"
#include "engine/ui/draw_modifier.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

/// Clips the UI under its node to the node's upright bounds, for the eye and for the finger. Sprites and particles
/// are renderers of their own, and need `Renderer::SetClip`.
class Mask : public Component, public DrawModifier, public RaycastFilter {
public:
    void Modify(DrawState& state) const override;
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const override;
};

}  // namespace Engine
