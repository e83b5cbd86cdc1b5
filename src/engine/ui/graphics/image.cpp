/*
 * Draws a sprite, or plain colour without one, into the node's rectangle, whole or partly filled.
 * Paint first shrinks the rectangle to the sprite's proportions if asked, then cuts it to the
 * filled part, and last picks between a sector, a plain rectangle, a nine-slice and a cut sprite.
 * The preferred size comes from the sprite itself, so an override does not change it.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/ui/align.h"

namespace Engine {
namespace {

// Radial gets the whole back, as its cut is an angle and not a rectangle.
Rect FilledPart(const Rect& whole, Image::Fill fill, float amount) {
    const Vec2 narrower{whole.width * amount, whole.height}, lower{whole.width, whole.height * amount};
    switch (fill) {
        case Image::Fill::Left: return AlignedIn(whole, narrower, Align::Left);
        case Image::Fill::Right: return AlignedIn(whole, narrower, Align::Right);
        case Image::Fill::Bottom: return AlignedIn(whole, lower, Align::Bottom);
        case Image::Fill::Top: return AlignedIn(whole, lower, Align::Top);
        case Image::Fill::Radial: break;
    }
    return whole;
}

/// A fan from the centre, with a spoke to every corner and every middle of a side that it passes.
void DrawSector(DrawList& list, const Sprite* sprite, const Rect& rect, Color color, float amount) {
    constexpr int kSlices = 8;
    const auto vertexAt = [&](Vec2 uv) { return Vertex{rect.min() + rect.size() * uv, uv, color}; };
    std::array<Vertex, kSlices + 2> vertices{vertexAt({0.5f, 0.5f})};
    std::array<int, 3 * kSlices> indices{};

    // Rounded up so that a narrower last slice covers the rest: 0.3 gives ceil(2.4) = 3 slices,
    // with spokes at 0, 45, 90 and, held to the amount, 108 degrees.
    const int slices = std::min(kSlices, static_cast<int>(std::ceil(amount * kSlices)));
    for (int spoke = 0; spoke <= slices; ++spoke) {
        const float angle = 2 * kPi * std::min(amount, static_cast<float>(spoke) / kSlices);
        const Vec2 way{std::sin(angle), std::cos(angle)};
        // Dividing by twice the longer component ends the spoke on the edge of the unit square: 45
        // degrees lands on the corner (1, 1).
        vertices[spoke + 1] = vertexAt(Vec2{0.5f, 0.5f} + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
        if (spoke == slices) break;
        indices[3 * spoke + 1] = spoke + 1;
        indices[3 * spoke + 2] = spoke + 2;
    }
    list.DrawMesh(sprite, std::span(vertices).first(slices + 2), std::span(indices).first(3 * slices));
}

}  // namespace

float Image::preferredWidth() const {
    return m_Sprite ? m_Sprite->size().x : 0;
}

float Image::preferredHeight() const {
    return m_Sprite ? m_Sprite->size().y : 0;
}

void Image::Paint(DrawList& list, Color tint) const {
    const float amount = Clamp01(m_FillAmount);
    Rect rect = node().rect();
    if (amount <= 0 || rect.empty()) return;

    const Sprite* shown = shownSprite().get();
    if (shown && m_KeepAspect) {
        const Vec2 size = shown->size();
        rect = AlignedIn(rect, size * std::min(rect.width / size.x, rect.height / size.y), Align::Center);
    }

    const Color shade = color() * tint;
    const Rect part = FilledPart(rect, m_Fill, amount);
    if (m_Fill == Fill::Radial && amount < 1) {
        DrawSector(list, shown, rect, shade, amount);
    } else if (!shown) {
        list.DrawRect(part, shade);
    } else if (m_Sliced && !m_KeepAspect && shown->border() != Border{}) {
        list.DrawSliced(*shown, part, shade, m_BorderScale);
    } else {
        // The sprite is cut like the rectangle, or it would be squeezed: at 0.25 from the left, a
        // quarter of the width shows a quarter of the picture.
        list.DrawSprite(*shown, part, shade, FilledPart(DrawList::kWhole, m_Fill, amount));
    }
}

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("sprite", m_Sprite)("sliced", m_Sliced)("borderScale", m_BorderScale)("keepAspect", m_KeepAspect);
    fields("fill", m_Fill)("fillAmount", m_FillAmount);
}

}  // namespace Engine
