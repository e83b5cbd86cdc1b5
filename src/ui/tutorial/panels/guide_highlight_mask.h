#pragma once

#include <memory>
#include <optional>

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class DrawList;
class Material;
class RawImage;
}  // namespace Engine

namespace Dorvi {

/// Cuts a hole over a target into a full-screen image, and keeps it there. A target in a scroll view shows only as far
/// as the view does. The hole's measures are kept in the material, as shares of the screen.
class GuideHighlightMask final : public Component {
public:
    enum class Shape { NONE, Square, Circle, CircleSquare };

    Shape shape() const { return m_Shape; }
    void SetShape(Shape shape) { m_Shape = shape; }
    /// How round the corners of a `CircleSquare` are, from 0 to 1.
    float radiumRadio() const { return m_RadiumRadio; }
    void SetRadiumRadio(float ratio) { m_RadiumRadio = ratio; }
    Node* target() const;
    void SetTarget(Node* target);
    /// The mask's own copy; its colour says how dark the mask is.
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void SetMaterial(const std::shared_ptr<Material>& material);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    void FindEdge();
    void Paint(DrawList& list, Color color) const;

    Shape m_Shape = Shape::Square;
    Ref<Node> m_Target;
    std::shared_ptr<Material> m_Material;
    Ref<RawImage> m_RawImage;
    /// The screen's height over its width.
    float m_Radio = 1;
    float m_RadiumRadio = 1;
    bool m_IsDirty = true;
    /// The scroll view around the target, if there is one.
    std::optional<Rect> m_Edge;
};

}  // namespace Dorvi
