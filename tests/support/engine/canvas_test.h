#pragma once

#include "support/engine/engine_test.h"

namespace Testing {

/// A bare canvas over the whole screen, seen by a camera of its own far from the origin, as the game's is.
class CanvasTest : public EngineTest {
protected:
    static constexpr Engine::Vec2 kCenter{360, 640};

    /// Puts a template given as text on the canvas, and on its layer.
    Engine::Node& Add(std::string_view json) {
        Engine::Node& root = Build(json, &m_Canvas);
        root.ForEachNode([this](Engine::Node& node) { node.SetLayer(m_Canvas.layer()); });
        return root;
    }
    template <class T>
    T& Add(std::string_view json) {
        return *Add(json).GetComponent<T>();
    }

    Engine::Node& m_Canvas = Build(R"({"position": [1000, 1000], "layer": 5, "children": [
        {"name": "Camera", "components": {"Camera": {"pixelsPerUnit": 100, "layers": [5], "background": "#000000"}}},
        {"name": "Canvas", "components": {"Canvas": {"camera": "../Camera"}, "GraphicRaycaster": {}}}]})")
                                 .child(1);
};

}  // namespace Testing
