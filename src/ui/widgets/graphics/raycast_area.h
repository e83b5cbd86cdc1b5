#pragma once

#include "core/engine_names.h"
#include "engine/ui/graphics/graphic.h"

namespace Dorvi {

/// A graphic that draws nothing but takes touches. It keeps its node on the layer of hidden UI.
class RaycastArea final : public Graphic {
protected:
    void OnEnable() override { UpdateGeometry(); }

private:
    void OnLateUpdate() override;
    void UpdateGeometry();

    uint32_t m_GeometryVersion = 0;
};

}  // namespace Dorvi
