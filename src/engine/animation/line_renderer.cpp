/*
 * Draws each pair of neighbouring points as a separate quad, so fewer than two points draw
 * nothing.
 */
#include "engine/animation/line_renderer.h"

#include "engine/render/atlas/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Engine {

void LineRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("points", m_Points)("width", m_Width)("color", m_Color)("sprite", m_Sprite)("additive", m_IsAdditive);
}

void LineRenderer::SetPosition(size_t index, Vec3 position) {
    if (index >= m_Points.size()) m_Points.resize(index + 1, position);
    m_Points[index] = position;
}

void LineRenderer::Draw(DrawList& list) {
    constexpr Rect kSegment{0, -0.5f, 1, 1};
    if (m_IsAdditive) list.SetBlend(Blend::Additive);
    for (size_t i = 1; i < m_Points.size(); ++i) {
        const Vec2 along = (m_Points[i] - m_Points[i - 1]).xy();
        // Maps the unit segment onto the stretch: its x axis runs from point to point, its y axis
        // across with the width as length. From (0, 0) to (2, 0) at width 0.1 it covers y from
        // -0.05 to 0.05.
        list.SetTransform({along, Vec2{-along.y, along.x}.normalized() * m_Width, m_Points[i - 1].xy()});
        if (m_Sprite) {
            list.DrawSprite(*m_Sprite, kSegment, m_Color);
        } else {
            list.DrawRect(kSegment, m_Color);
        }
    }
}

}  // namespace Engine
