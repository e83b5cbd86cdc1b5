#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

class DrawList;

/// Something that the nearest canvas draws in its node's rectangle, and that may catch touches there.
class Graphic : public Component, public TouchArea {
public:
    /// Draws in the node's own space. The colour is the graphic's, with what its surroundings make of it.
    using Painter = Callback<void(DrawList&, Color)>;

    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// The size that shows it as it was made.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    /// Gives the node the preferred size, if there is one.
    void SetNativeSize();

    /// Draws in place of `Paint` for as long as its owner lives: the way to cut a hole, wipe or reshape a graphic.
    void SetPainter(Painter painter) { m_Painter = std::move(painter); }
    /// What the canvas calls. Like `Renderer::Draw`, it must change nothing that the game can notice.
    void Draw(DrawList& list, Color tint) const;
    /// The graphic's own picture. `tint` is what its surroundings multiply its colour by.
    virtual void Paint(DrawList& /*list*/, Color /*tint*/) const {}

    bool Covers(Vec2 localPoint) const override;
    void Bind(Fields& fields) override;

private:
    Color m_Color;
    bool m_RaycastTarget = true;
    Painter m_Painter;
};

}  // namespace Engine
