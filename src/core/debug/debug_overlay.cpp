/*
 * Draws lines of text through a camera that sees only the overlay's layer. `Create` sets up the
 * node, the camera and the renderer together. For each picture `Draw` asks the line source for its
 * text, wraps it to the screen width and places the glyphs row by row around the centre of the
 * view.
 */
#include "core/debug/debug_overlay.h"

#include "engine/render/atlas/font.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "platform/text/utf8.h"

namespace Dorvi {
namespace {

constexpr int kLayer = 31;
constexpr float kDepth = 1000;
/// Each overlay stands this far from the scene and from the other one, out of every other camera's sight.
constexpr float kDistance = -10000;
constexpr float kFontSize = 18;
constexpr float kMargin = 8;
constexpr Color kRed{1, 0, 0, 1};

/// Breaks lines at their line feeds and wherever they would pass `width`.
std::vector<std::u32string> Wrap(const std::vector<std::string>& lines, Font& font, float width) {
    std::vector<std::u32string> rows;
    for (const std::string& line : lines) {
        // Even an empty line gets a row, which keeps it visible as a gap.
        rows.emplace_back();
        float used = 0;
        for (const char32_t character : Platform::DecodeUtf8(line)) {
            const float advance = character == U'\n' ? 0 : font.Advance(character, kFontSize);
            // With a width of 100 and advances of 30, three characters fill 90, and the fourth
            // would reach 120 and so opens a new row.
            if (character == U'\n' || used + advance > width) {
                rows.emplace_back();
                used = 0;
            }
            if (character != U'\n') rows.back() += character;
            used += advance;
        }
    }
    return rows;
}

}  // namespace

DebugOverlay& DebugOverlay::Create(Node& parent, Corner corner, LineSource lines) {
    Node& node = Node::Create("Overlay", &parent);
    node.SetLayer(kLayer);
    node.SetPosition({kDistance, corner == Corner::TopLeft ? 0 : kDistance, 0});

    Camera& camera = node.AddComponent<Camera>();
    // One unit per pixel lets font size, margin and screen size be used together without
    // conversion.
    camera.SetPixelsPerUnit(1);
    camera.SetDepth(kDepth);
    camera.SetLayers({kLayer});

    DebugOverlay& overlay = node.AddComponent<DebugOverlay>();
    overlay.m_Corner = corner;
    overlay.m_Lines = std::move(lines);
    return overlay;
}

Rect DebugOverlay::bounds() const {
    // The node is the centre of the picture. At 1920 by 1080 a node at (-10000, 0) gives the
    // corner (-10960, -540).
    const Vec2 corner = node().position().xy() - Screen::size() / 2;
    return {corner.x, corner.y, Screen::width(), Screen::height()};
}

void DebugOverlay::Draw(DrawList& list) {
    const std::vector<std::string> lines = m_Lines();
    if (lines.empty()) return;
    Font& font = Font::Default();
    const Vec2 reach = Screen::size() / 2 - Vec2{kMargin, kMargin};
    const std::vector<std::u32string> rows = Wrap(lines, font, 2 * reach.x);

    const float rowHeight = font.LineHeight(kFontSize);
    // Text at the bottom is placed by its total height, so that its last row ends at the margin.
    // Three rows of 20 with a vertical reach of 532 start at -472 and end at -532.
    float top = m_Corner == Corner::TopLeft ? reach.y : static_cast<float>(rows.size()) * rowHeight - reach.y;
    for (const std::u32string& row : rows) {
        Vec2 pen{-reach.x, top - font.Ascent(kFontSize)};
        for (const char32_t character : row) {
            list.DrawGlyph(font, character, pen, kFontSize, kRed);
            pen.x += font.Advance(character, kFontSize);
        }
        top -= rowHeight;
    }
}

}  // namespace Dorvi
