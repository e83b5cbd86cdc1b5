/*
 * Turns shapes, sprites, meshes and glyphs into one run of vertices and indices in target pixels,
 * cut into calls wherever the texture or clip changes. A drawing method first obtains its atlas
 * region, then calls Use to open or continue a call, and only then adds vertices. That order
 * matters, because obtaining a region can make the atlas start over, which empties the lists
 * through BeforeAtlasClears. Begin must come before any drawing, as it supplies the transform and
 * the first clip. Submit sends what has gathered, while the redrawable and ahead modes can discard
 * it instead.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/atlas/font.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel: any alpha below this would round to 0 in Premultiplied.
constexpr float kMinAlpha = 0.5f / 255;
// These bound the power-of-two sizes. Text at rest may be smaller than the minimum.
constexpr float kMinGlyphPixels = 16, kMaxGlyphPixels = 512;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// The local area that the whole picture would cover if it were stretched as this mesh stretches it.
float WholeArea(std::span<const Vertex> vertices, std::span<const int> indices) {
    // Both sums hold twice the true area, which cancels out in the quotient. A 100 by 50 quad that
    // shows half the picture gives 10000 / 1 = 10000, the area of the whole picture at that
    // stretch.
    float area = 0, uvArea = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        area += std::abs(Cross(b.position - a.position, c.position - a.position));
        uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
    }
    return uvArea > 0 ? area / uvArea : area;
}

}  // namespace

// The callback captures this, so the list must stay at one address.
DrawList::DrawList() : m_Atlas([this] { BeforeAtlasClears(); }) {}

void DrawList::BeginRedrawable() {
    m_Redrawable = true;
    m_Dropped = false;
}

bool DrawList::EndRedrawable() {
    m_Redrawable = false;
    // Calls added after the atlas started over make up only the tail of the picture, so they go
    // too.
    if (m_Dropped) DropCalls();
    return std::exchange(m_Dropped, false);
}

void DrawList::BeginAhead() {
    // Sizes are enough to go back to, because drawing only appends to the lists.
    m_Ahead = Mark{m_Calls.size(), m_Vertices.size(), m_Indices.size(), m_BatchVertices,
                   m_BatchTexture, m_BatchClip,       m_DrawCalls};
    m_Atlas.SetAhead(true);
}

void DrawList::EndAhead() {
    m_Atlas.SetAhead(false);
    // The rewind needs the mark, so it comes before the reset.
    RewindAhead();
    m_Ahead.reset();
}

void DrawList::RewindAhead() {
    if (!m_Ahead) return;
    m_Calls.resize(m_Ahead->calls);
    m_Vertices.resize(m_Ahead->vertices);
    m_Indices.resize(m_Ahead->indices);
    m_BatchVertices = m_Ahead->batchVertices;
    m_BatchTexture = m_Ahead->batchTexture;
    m_BatchClip = m_Ahead->batchClip;
    // Calls that were flushed while drawing ahead do not count.
    m_DrawCalls = m_Ahead->drawCalls;
}

void DrawList::BeforeAtlasClears() {
    // What was drawn ahead must not be sent.
    RewindAhead();
    if (m_Redrawable) {
        DropCalls();
        m_Dropped = true;
    } else {
        Submit();
    }
    // The lists are empty now. With the old mark, the next rewind would enlarge them again and
    // fill them with blank calls.
    if (m_Ahead) m_Ahead = Mark{0, 0, 0, 0, m_BatchTexture, m_BatchClip, m_DrawCalls};
}

void DrawList::DropCalls() {
    m_Calls.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_BatchVertices = 0;
    // Makes the next Use take up its texture and clip afresh, whatever was drawn before.
    m_BatchTexture = nullptr;
}

void DrawList::Begin(const Affine& worldToPixel, const PixelRect& viewport, float pixelScale) {
    m_WorldToPixel = m_ToPixel = worldToPixel;
    m_PixelScale = pixelScale;
    // Replaces the whole stack, so that a clip left over from an earlier picture cannot narrow
    // this one.
    m_Clips.assign(1, {static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.width), static_cast<float>(viewport.height)});
}

void DrawList::Flush() {
    // Without new vertices there is no call to end, so Use may flush freely.
    if (m_Vertices.size() == m_BatchVertices) return;
    // The viewport and the edges from PushClip are whole numbers already, so the casts lose
    // nothing.
    const PixelRect clip{static_cast<int>(m_BatchClip.x), static_cast<int>(m_BatchClip.y),
                         static_cast<int>(m_BatchClip.width), static_cast<int>(m_BatchClip.height)};
    m_Calls.push_back({m_BatchTexture, clip, m_Vertices.size(), m_Indices.size()});
    m_BatchVertices = m_Vertices.size();
    ++m_DrawCalls;
}

void DrawList::Submit() {
    // Reserved pictures have to be painted before the first call draws from the atlas.
    m_Atlas.PaintReserved();
    // Records the call still open; its vertices would otherwise be cleared unsent.
    Flush();
    const std::span<const VideoVertex> vertices = m_Vertices;
    const std::span<const int> indices = m_Indices;
    size_t vertex = 0, index = 0;
    for (const Call& call : m_Calls) {
        // Each call begins where the one before it ended: with ends at 4 and 12, the second draws
        // the 8 vertices from 4 on.
        Video::Draw(*call.texture, call.clip, vertices.subspan(vertex, call.vertexEnd - vertex),
                    indices.subspan(index, call.indexEnd - index));
        vertex = call.vertexEnd;
        index = call.indexEnd;
    }
    m_Calls.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_BatchVertices = 0;
}

void DrawList::SetTransform(const Affine& localToWorld) {
    m_ToPixel = m_WorldToPixel * localToWorld;
}

void DrawList::PushClip(const Rect& worldRect) {
    const Rect pixels = m_WorldToPixel.MapBounds(worldRect);
    // A turned rectangle clips to its bounding box. Edges at 10.4 and 20.6 become 10 and 21, and
    // the intersection means that a nested clip can only narrow the outer one.
    m_Clips.push_back(m_Clips.back().Intersection(Rect::FromCorners(Rounded(pixels.min()), Rounded(pixels.max()))));
}

void DrawList::PopClip() {
    // The viewport stays at the bottom, since the other methods read back() without a check.
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const {
    // Tests the bounding box, so a turned rectangle may pass although only an empty corner of its
    // box overlaps the clip.
    return !m_ToPixel.MapBounds(rect).Intersection(m_Clips.back()).empty();
}

void DrawList::DrawRect(const Rect& rect, Color color) {
    if (color.a >= kMinAlpha && IsVisible(rect)) AddQuad(m_Atlas.White(), m_ToPixel, rect, kWhole, color);
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& uv) {
    if (color.a < kMinAlpha || !IsVisible(rect)) return;
    // Scales the area up to that of the whole picture: a 100 by 50 rectangle showing a quarter of
    // it asks for 5000 / 0.25 = 20000.
    AddQuad(Resolve(sprite, rect.width * rect.height / (uv.width * uv.height)), m_ToPixel, rect, uv, color);
}

void DrawList::DrawTexture(const Texture& texture, const Rect& rect, Color color, const Rect& uv) {
    if (color.a >= kMinAlpha && IsVisible(rect)) AddQuad({&texture.uploaded()}, m_ToPixel, rect, uv, color);
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    const Border border = sprite.border();
    if (border == Border{}) return DrawSprite(sprite, rect, color);
    if (color.a < kMinAlpha || rect.empty() || !IsVisible(rect)) return;

    // One scale for both directions keeps round corners round.
    float scale = borderScale;
    // Borders of 20 + 20 in a width of 30 give a scale of 0.75: each side takes 15 and the middle
    // vanishes.
    if (const float sides = border.left + border.right; sides > 0) scale = std::min(scale, rect.width / sides);
    if (const float ends = border.top + border.bottom; ends > 0) scale = std::min(scale, rect.height / ends);

    const Vec2 size = sprite.size(), min = rect.min(), max = rect.max();
    const float xs[] = {min.x, min.x + border.left * scale, max.x - border.right * scale, max.x};
    const float ys[] = {min.y, min.y + border.bottom * scale, max.y - border.top * scale, max.y};
    const float us[] = {0, border.left / size.x, 1 - border.right / size.x, 1};
    const float vs[] = {0, border.bottom / size.y, 1 - border.top / size.y, 1};

    // The borders set the detail needed, so the stretched middle does not count.
    const TextureRegion region = Resolve(sprite, size.x * size.y * scale * scale);
    Use(*region.texture);
    const int first = batchVertex();
    const Pixel tint = Premultiplied(color);
    // Sixteen shared corners in rows of four, from the bottom left, make nine cells. A corner
    // begins the cell above and to its right, so corner 5 yields 5, 6, 10 and 5, 10, 9. Those in
    // the last column or row begin none, but are still added as vertices.
    for (int i = 0; i < 16; ++i) {
        const int column = i % 4, row = i / 4;
        AddVertex(region, m_ToPixel.Map({xs[column], ys[row]}), {us[column], vs[row]}, tint);
        if (column == 3 || row == 3) continue;
        for (const int corner : {0, 1, 5, 0, 5, 4}) m_Indices.push_back(first + i + corner);
    }
}

void DrawList::DrawMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    AddMesh(sprite ? Resolve(*sprite, WholeArea(vertices, indices)) : m_Atlas.White(), vertices, indices);
}

void DrawList::DrawMesh(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    AddMesh({&texture.uploaded()}, vertices, indices);
}

void DrawList::DrawGlyph(Font& font, char32_t character, Vec2 pen, float size, Color color, float outline) {
    // A generous box around the character, from one reach before the pen to two beyond it, tested
    // before anything is rasterised.
    const float reach = size + outline;
    if (color.a < kMinAlpha || size <= 0 || !IsVisible({pen.x - reach, pen.y - reach, 3 * reach, 3 * reach})) return;

    // Text at rest is rasterised at its very size and set on whole pixels. Text that is scaled or turned makes do with
    // the next power of two, or an animation would fill the atlas with sizes.
    const auto isAt = [&](Vec2 axis, Vec2 rest) { return (axis - rest).length() < m_PixelScale * 0.004f; };
    // Pixel y runs down, so upright text has a negative y axis.
    const bool atRest = isAt(m_ToPixel.xAxis, {m_PixelScale, 0}) && isAt(m_ToPixel.yAxis, {0, -m_PixelScale});
    const float shown = size * (atRest ? m_PixelScale : std::max(m_ToPixel.xAxis.length(), m_ToPixel.yAxis.length()));
    const bool exact = atRest && shown <= kMaxGlyphPixels;
    // Moving text shown at 50 pixels uses 64. Text at rest that would need 600 is not exact
    // either, and stretches from 512.
    const float pixelSize =
        exact ? shown : std::clamp(std::exp2(std::ceil(std::log2(shown))), kMinGlyphPixels, kMaxGlyphPixels);
    // The outline keeps its proportion to the size: 2 on a size of 32, rasterised at 64, is 4
    // pixels. It is at most a quarter of the size and at least one pixel.
    const float outlineShare = std::min(outline / size, 0.25f);
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outlineShare * pixelSize))) : 0;

    const Font::Glyph glyph = font.Rasterize(m_Atlas, character, pixelSize, outlinePixels);
    if (glyph.width == 0) return;
    if (!m_Ahead) m_Atlas.Need(glyph.slot.region);
    const float unit = size / pixelSize;
    // The exact case maps one glyph pixel to one target pixel and flips y; the other scales glyph
    // pixels back to local units first.
    const Affine toPixel =
        exact ? Affine{{1, 0}, {0, -1}, Rounded(m_ToPixel.Map(pen))} : m_ToPixel * Affine{{unit, 0}, {0, unit}, pen};
    // The top is measured up from the baseline: a top of 12 and a height of 15 put the bottom at
    // -3.
    const Rect box{static_cast<float>(glyph.left), static_cast<float>(glyph.top - glyph.height),
                   static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
    AddQuad(glyph.slot.region, toPixel, box, kWhole, color);
}

/// With premultiplied alpha, light that covers nothing is simply added; so both blends share a draw call.
Pixel DrawList::Premultiplied(Color color) const {
    const float alpha = Clamp01(color.a) * 255;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too hot for a library call.
    const auto channel = [alpha](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha + 0.5f); };
    // Half-opaque red becomes (128, 0, 0, 128), or (128, 0, 0, 0) when additive, which leaves what
    // lies beneath at full strength.
    return {channel(color.r), channel(color.g), channel(color.b), channel(m_Blend == Blend::Additive ? 0 : 1)};
}

TextureRegion DrawList::Resolve(const Sprite& sprite, float localArea) {
    // The determinant turns local area into pixels, and is negative where the transform flips y.
    const TextureRegion region = sprite.Resolve(m_Atlas, std::abs(localArea * m_ToPixel.determinant()));
    // What is drawn ahead is never sent, so it does not count as needed by this picture.
    if (!m_Ahead) m_Atlas.Need(region);
    return region;
}

void DrawList::Use(const VideoTexture& texture) {
    // Blend is not compared, because it is already in the vertex colours.
    if (m_BatchTexture == &texture && m_BatchClip == m_Clips.back()) return;
    // Must come before the new texture and clip are stored, since it records the old ones, and
    // before callers read batchVertex(), since it moves the start of the call.
    Flush();
    m_BatchTexture = &texture;
    m_BatchClip = m_Clips.back();
}

void DrawList::AddVertex(const TextureRegion& region, Vec2 pixel, Vec2 uv, Pixel color) {
    // Clamping keeps a uv outside 0 to 1 from reaching a neighbour in the atlas.
    m_Vertices.push_back({pixel.x, pixel.y, color, Lerp(region.left, region.right, Clamp01(uv.x)),
                          Lerp(region.bottom, region.top, Clamp01(uv.y))});
}

void DrawList::AddQuad(const TextureRegion& region, const Affine& toPixel, const Rect& rect, const Rect& uv,
                       Color color) {
    Use(*region.texture);
    const int first = batchVertex();
    const Pixel tint = Premultiplied(color);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        AddVertex(region, toPixel.Map(rect.min() + rect.size() * corner), uv.min() + uv.size() * corner, tint);
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(first + corner);
}

void DrawList::AddMesh(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty() || m_Clips.back().empty()) return;
    Use(*region.texture);
    const int first = batchVertex();
    for (const Vertex& vertex : vertices) {
        AddVertex(region, m_ToPixel.Map(vertex.position), vertex.uv, Premultiplied(vertex.color));
    }
    // Mesh indices count from the mesh's own first vertex: if the call already holds 8 vertices,
    // index 2 becomes 10.
    for (const int index : indices) m_Indices.push_back(first + index);
}

}  // namespace Engine
