#include "engine/ui/graphics/graphic.h"

#include "engine/scene/fields.h"

namespace Engine {

void Graphic::SetNativeSize() {
    const float width = preferredWidth();
    if (width <= 0) return;
    // The width first, as the height of a text depends on it.
    node().SetSize({width, node().size().y});
    node().SetSize({width, preferredHeight()});
}

void Graphic::Draw(DrawList& list, Color tint) const {
    if (m_Painter) {
        m_Painter(list, m_Color * tint);
    } else {
        Paint(list, tint);
    }
}

bool Graphic::Covers(Vec2 localPoint) const {
    return m_RaycastTarget && node().rect().Contains(localPoint);
}

void Graphic::Bind(Fields& fields) {
    fields("color", m_Color)("raycastTarget", m_RaycastTarget);
}

}  // namespace Engine
