/*
 * Paints the dark around a hole as plain geometry. Four rectangles cover what lies outside the
 * hole's bounding box, and a ring of triangles inside the box then rounds the corners and fades to
 * clear. Both use the same box, so they meet at its sides.
 */
#include "ui/tutorial/panels/hole_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/draw_list.h"

namespace Dorvi {
namespace {

constexpr float kRimWidth = 6;
constexpr int kCornerSteps = 12;

// The lower and upper bands take the full width and the side bands only the hole's height, so that
// no spot is darkened twice. A hole that touches the area's edge leaves an empty band, which
// `FillBetween` drops.
void PaintAroundRectangle(DrawList& list, const Rect& area, const Rect& hole, Color color) {
    FillBetween(list, area.min(), {area.max().x, hole.y}, color);
    FillBetween(list, {area.x, hole.max().y}, area.max(), color);
    FillBetween(list, {area.x, hole.y}, {hole.x, hole.max().y}, color);
    FillBetween(list, {hole.max().x, hole.y}, {area.max().x, hole.max().y}, color);
}

/// Rounds the hole's corners and fades the dark out towards its inside.
void PaintRim(DrawList& list, const Rect& hole, float cornerRadius, Color color) {
    // A spoke has three vertices: on the rectangle, on the rounded outline, and where the dark has gone.
    using Spoke = std::array<Vertex, 3>;
    // Twelve steps need thirteen spokes, as both ends of the quarter turn count. The last spoke of
    // a corner and the first of the next point the same way from different hubs, and the strip
    // between them covers the straight side.
    constexpr int kSpokesPerCorner = kCornerSteps + 1;
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const float radius = std::min({cornerRadius, hole.width / 2, hole.height / 2});
    const auto spokeAt = [&](int index) {
        // The remainder closes the ring: index 52 is spoke 0 again.
        const int quarter = index / kSpokesPerCorner % 4;
        const float turns = static_cast<float>(quarter) + static_cast<float>(index % kSpokesPerCorner) / kCornerSteps;
        const float angle = turns * std::numbers::pi_v<float> / 2;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        const Vec2 corner = hole.center() + kCorners[quarter] * hole.size() / 2;
        const Vec2 hub = corner - kCorners[quarter] * radius;
        // Stretches the spoke to the box. With a radius of 10 it is 10 along an axis and about
        // 14.1 at 45 degrees, which is the corner itself. With a radius of 0 all three vertices
        // fall together and nothing shows.
        const float toEdge = radius / std::max(std::abs(outwards.x), std::abs(outwards.y));
        return Spoke{{{hub + outwards * toEdge, {}, color},
                      {hub + outwards * radius, {}, color},
                      {hub + outwards * std::max(0.f, radius - kRimWidth), {}, color.WithAlpha(0)}}};
    };
    for (int index = 0; index < 4 * kSpokesPerCorner; ++index) {
        // Vertices 0 to 2 are one spoke and 3 to 5 the next. The first two triangles are the solid
        // part up to the outline, the last two the fade.
        constexpr int kTriangles[] = {0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2};
        const Spoke from = spokeAt(index);
        const Spoke to = spokeAt(index + 1);
        const Vertex vertices[] = {from[0], from[1], from[2], to[0], to[1], to[2]};
        list.DrawMesh(nullptr, vertices, kTriangles);
    }
}

}  // namespace

void FillBetween(DrawList& list, Vec2 min, Vec2 max, Color color) {
    const Rect rect = Rect::FromCorners(min, max);
    if (!rect.empty()) list.DrawRect(rect, color);
}

void PaintAroundHole(DrawList& list, const Rect& area, const Rect& hole, float cornerRadius, Color color) {
    PaintAroundRectangle(list, area, hole, color);
    PaintRim(list, hole, cornerRadius, color);
}

}  // namespace Dorvi
