/*
 * Places a sprite around its node's pivot and draws it, sliced, in the node's own space.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Engine {

Vec2 SpriteRenderer::size() const {
    // A size of exactly zero stands for the sprite's own: 200 by 100 pixels at 100 per unit is 2
    // by 1.
    return m_Sprite && m_Size == Vec2{} ? m_Sprite->size() / m_PixelsPerUnit : m_Size;
}

Rect SpriteRenderer::localRect() const {
    if (!m_Sprite) return {};
    // With an extent of (2, 4) and a pivot of (0.5, 0), the rectangle runs from (-1, 0) to (1, 4).
    const Vec2 extent = size(), corner = -extent * m_Sprite->pivot();
    return Rect::FromCorners(corner, corner + extent);
}

Rect SpriteRenderer::bounds() const {
    return node().localToWorld().MapBounds(localRect());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_Sprite) return;
    // Rendering sets normal blending before each renderer, so only the other mode needs a call.
    if (m_IsAdditive) list.SetBlend(Blend::Additive);
    list.DrawSliced(*m_Sprite, localRect(), m_Color, 1 / m_PixelsPerUnit);
}

void SpriteRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("sprite", m_Sprite)("color", m_Color)("size", m_Size);
    fields("pixelsPerUnit", m_PixelsPerUnit)("additive", m_IsAdditive);
}

}  // namespace Engine
