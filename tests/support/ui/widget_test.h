#pragma once

#include "engine/scene/fields.h"
#include "support/ui/ui_test.h"
#include "ui/panels/ui_root.h"

namespace Testing {

/// Loose widgets on the real UI root, whose origin is the middle of the screen.
class WidgetTest : public UITest {
protected:
    static constexpr Engine::Vec2 kCenter{360, 640};

    /// Puts a template given as text on the screen.
    Engine::Node& Add(std::string_view json) {
        Engine::Node& root = Build(json, &m_Host);
        root.ForEachNode([this](Engine::Node& node) { node.SetLayer(m_Host.layer()); });
        return root;
    }
    /// The first `T` in it.
    template <class T>
    T& Add(std::string_view json) {
        return *Engine::Ref(Add(json).GetComponentInChildren<T>());
    }

    /// The colour at a point, counted from the middle of the screen, as the letters of its bright channels: "r", "rg".
    std::string HueAt(Engine::Vec2 offset) { return Hue(PixelAt(kCenter + offset)); }
    static std::string Hue(Engine::Pixel pixel) {
        return std::string(pixel.r > 200 ? "r" : "") + (pixel.g > 200 ? "g" : "") + (pixel.b > 200 ? "b" : "");
    }

    Engine::Node& m_Host =
        Build(R"({"anchor": "stretch", "layer": 5, "components": {"Canvas": {}, "GraphicRaycaster": {}}})",
              &ui().uiRoot()->panelRoot());
};

/// Matches a position to a twentieth of a unit.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (Engine::Vec2{arg.x, arg.y} - Engine::Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.05f;
}

}  // namespace Testing
