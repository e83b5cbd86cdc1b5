#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
class Renderer;
}  // namespace Engine

namespace Dorvi {

/// Keeps a renderer that is no part of a canvas, such as a particle system, just above a canvas of its panel.
class SortingOrderObserver : public Component {
public:
    /// Called whenever the panel's canvases get new sorting orders, if the node is active then, and at activation.
    virtual void OnSortingOrderUpdate();

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override { OnSortingOrderUpdate(); }

    Ref<Canvas> m_TargetCanvas;
    int m_OrderOffset = 0;
    Ref<Renderer> m_Renderer;
};

}  // namespace Dorvi
