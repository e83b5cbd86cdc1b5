#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Keeps the particles under a node of the UI inside that node's rectangle, which a `Mask` does only for graphics.
class EffectMask final : public Component {
public:
    /// The rectangle in the root canvas's space, as of this frame.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

private:
    void OnUpdate() override;
};

}  // namespace Dorvi
