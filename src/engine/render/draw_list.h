#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas/atlas.h"

namespace Engine {

class Font;
class Sprite;
class Texture;

enum class Blend { Normal, Additive };

/// A corner of a mesh. `uv` is in fractions of the sprite or texture, from its bottom-left corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Takes everything that one camera sees, back to front, and sends it to the video back end in as few calls as it can.
/// Only a new clip or a texture outside the atlas costs a call; colour, blending and transform are free.
///
/// The calls wait until `Submit`, so that a picture that moves into the atlas halfway through a picture goes in while
/// no drawing uses the atlas yet: a software renderer would first finish everything sent before it, which took longer
/// than the rest of a popup's first frame.
///
/// Coordinates are local to the current transform, with y up. Each renderer gets the list set to its node's
/// transform and normal blending.
class DrawList {
public:
    static constexpr Rect kWhole{0, 0, 1, 1};

    DrawList();

    void SetTransform(const Affine& localToWorld);
    void SetBlend(Blend blend) { m_Blend = blend; }
    /// Narrows the clip until the matching `PopClip`.
    void PushClip(const Rect& worldRect);
    void PopClip();
    /// False when nothing inside `rect` would show, so that a caller can skip work. Drawing checks this itself.
    bool IsVisible(const Rect& rect) const;

    void DrawRect(const Rect& rect, Color color);
    /// Stretches the part `uv` of the picture over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {}, const Rect& uv = kWhole);
    void DrawTexture(const Texture& texture, const Rect& rect, Color color = {}, const Rect& uv = kWhole);
    /// Nine-slice, with `borderScale` local units to a pixel of border. Borders that do not fit shrink in proportion.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float borderScale = 1);
    /// Triangles, three indices each. Without a sprite they are plain colour.
    void DrawMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    void DrawMesh(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// One character with its baseline starting at `pen`, rasterised for the pixels it covers. With an `outline`
    /// width it draws only the outline: draw all the outlines of a text first, then all its characters.
    void DrawGlyph(Font& font, char32_t character, Vec2 pen, float size, Color color, float outline = 0);

    /// Starts on what the world shows in `viewport` of the current target. `pixelScale` is the true pixels
    /// to a logical one there.
    void Begin(const Affine& worldToPixel, const PixelRect& viewport, float pixelScale);
    /// Ends the present call.
    void Flush();
    /// Sends every call since the last `Submit` to the current target, in order. Before the target changes, and
    /// before anything reads it.
    void Submit();
    /// Until `EndRedrawable`, an atlas that must start over drops every call since the last `Submit` rather than send
    /// it, so that the caller draws the picture once more, whole, on the fresh page. The calls that were sent would
    /// have been drawn from the old page, and the pictures that move in would have had to wait for them.
    void BeginRedrawable();
    /// True when the caller must draw the picture again; that drawing sends its calls, should the atlas start over
    /// once more.
    bool EndRedrawable();
    /// Until `EndAhead`, what the caller draws only makes ready the pictures and glyphs that it would draw from, and
    /// goes nowhere: for something that is about to show, in the frame before. They are drawn in the background.
    void BeginAhead();
    void EndAhead();
    /// While true, what the caller draws is dropped anyway.
    bool dropsCalls() const { return m_Dropped; }
    /// Counts up for ever.
    int drawCalls() const { return m_DrawCalls; }
    /// See `Atlas::Grow`.
    void GrowAtlas() { m_Atlas.Grow(); }
    const Atlas& atlas() const { return m_Atlas; }

private:
    void BeforeAtlasClears();
    /// Drops what was drawn since `BeginAhead`.
    void RewindAhead();
    void DropCalls();
    Pixel Premultiplied(Color color) const;
    TextureRegion Resolve(const Sprite& sprite, float localArea);
    void Use(const VideoTexture& texture);
    void AddVertex(const TextureRegion& region, Vec2 pixel, Vec2 uv, Pixel color);
    void AddQuad(const TextureRegion& region, const Affine& toPixel, const Rect& rect, const Rect& uv, Color color);
    void AddMesh(const TextureRegion& region, std::span<const Vertex> vertices, std::span<const int> indices);

    Atlas m_Atlas;
    Affine m_WorldToPixel;
    Affine m_ToPixel;
    float m_PixelScale = 1;
    Blend m_Blend = Blend::Normal;
    /// In pixels; the first is the viewport.
    std::vector<Rect> m_Clips;

    /// A call that waits for `Submit`: where its vertices and indices end. Indices count from its first vertex.
    struct Call {
        const VideoTexture* texture;
        PixelRect clip;
        size_t vertexEnd, indexEnd;
    };

    /// Where the present call's vertices start, for its indices.
    int batchVertex() const { return static_cast<int>(m_Vertices.size() - m_BatchVertices); }

    const VideoTexture* m_BatchTexture = nullptr;
    Rect m_BatchClip;
    size_t m_BatchVertices = 0;
    std::vector<Call> m_Calls;
    std::vector<VideoVertex> m_Vertices;
    std::vector<int> m_Indices;
    int m_DrawCalls = 0;
    bool m_Redrawable = false, m_Dropped = false;

    /// What stood in the list when `BeginAhead` was called, to go back to.
    struct Mark {
        size_t calls, vertices, indices, batchVertices;
        const VideoTexture* batchTexture;
        Rect batchClip;
        int drawCalls;
    };
    std::optional<Mark> m_Ahead;
};

}  // namespace Engine
