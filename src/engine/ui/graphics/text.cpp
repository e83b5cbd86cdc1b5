/*
 * Fits a text into its node and draws it in layers. Setters only drop cached results; the next
 * question about size, or the next Paint, goes through fit(), which reads the text if it changed,
 * wraps it and shrinks it until it fits. The layout is in ems, and the font size turns it into the
 * node's units. While m_Fit is set, the lines in m_Layout are those wrapped for it, so code that
 * wraps for another size must reset m_Fit.
 */
#include "engine/ui/graphics/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/atlas/font.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

/// Bold strokes grow by this share of the font size on each side. In smaller text that would fill the counters.
constexpr float kBoldShare = 0.026f;
// Compared with the size after shrinking, so a bold text set at 32 loses its extra weight once it
// is shown at 27.
constexpr float kMinBoldSize = 28;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Keeps rounding from wrapping a text whose node was sized to it.
constexpr float kSlack = 0.5f;

}  // namespace

void Text::SetText(std::string_view text) {
    if (m_Text == text) return;
    m_Text = text;
    Invalidate();
}

// The characters are measured in ems and stay valid; only the wrapping has to be done again.
void Text::SetFontSize(float size) {
    m_FontSize = size;
    m_Fit.reset();
}

void Text::SetWrap(bool wrap) {
    m_Wrap = wrap;
    m_Fit.reset();
}

void Text::SetShrinkToFit(bool shrink) {
    m_ShrinkToFit = shrink;
    m_Fit.reset();
}

void Text::SetRichText(bool rich) {
    m_RichText = rich;
    Invalidate();
}

// Fitting takes no account of the outline, so nothing cached is dropped.
void Text::SetOutline(Color color, float width) {
    m_OutlineColor = color;
    m_OutlineWidth = width;
}

// Reading checks sprite tags against this list and takes their advances from it, so the text must
// be read again.
void Text::SetSprites(std::vector<std::shared_ptr<Sprite>> sprites) {
    m_Sprites = std::move(sprites);
    Invalidate();
}

float Text::preferredWidth() const {
    ReadIfChanged();
    return m_UnwrappedEms * m_FontSize;
}

float Text::preferredHeight() const {
    if (fit().fontSize != m_FontSize) {
        // The lines now at hand are wrapped for the shrunken size. Wrapping them for the full size
        // makes the cached fit untrue, so it goes first and the next fit() wraps anew.
        m_Fit.reset();
        WrapTo(node().size().x, m_FontSize);
    }
    return m_Layout.lines().size() * lineHeight() * m_FontSize;
}

float Text::shownFontSize() const {
    return fit().fontSize;
}

bool Text::overflows() const {
    return fit().overflows;
}

const TextLayout& Text::layout() const {
    fit();
    return m_Layout;
}

Vec2 Text::PenAt(size_t index) const {
    const auto& lines = layout().lines();
    size_t line = 0;
    while (line + 1 < lines.size() && lines[line + 1].begin <= index) ++line;
    // An index on a newline, or among the spaces dropped at a wrap, is held to the end of its
    // line.
    const float ems = m_Layout.WidthOf(lines[line].begin, std::min(index, lines[line].end));
    return LineStart(line) + Vec2{ems * shownFontSize(), 0};
}

void Text::Invalidate() {
    m_IsRead = false;
    m_Fit.reset();
}

void Text::ReadIfChanged() const {
    if (std::exchange(m_IsRead, true)) return;
    m_Layout.Read(m_Text, {m_RichText, m_LetterSpacing, m_Sprites});
    // Without a limit only newlines break lines, so this is the width of the longest one. It is
    // kept because fit() wraps the layout again.
    m_Layout.Wrap(kUnlimited);
    m_UnwrappedEms = m_Layout.width();
}

const Text::Fit& Text::fit() const {
    const Vec2 area = node().size();
    // The area is part of the cache, so a resized node is fitted again without anyone having to
    // say so.
    if (m_Fit && m_Fit->area == area) return *m_Fit;
    ReadIfChanged();

    // Whole sizes only, so that shrunken texts share their glyphs.
    float size = m_FontSize;
    bool fits = FitsAt(size, area);
    // Each try leaves the layout wrapped for its size, so the last one stands. 30.5 is followed by
    // 30, then 29; with a minimum of 14, 14 is the last size tried, and a text too big even then
    // is marked as overflowing.
    while (!fits && m_ShrinkToFit && size > std::max(m_MinFontSize, 1.f)) {
        size = std::ceil(size) - 1;
        fits = FitsAt(size, area);
    }
    return m_Fit.emplace(Fit{area, size, !fits});
}

// Turns the width into ems: 320 at size 32 gives 320.5 / 32, just over 10.
bool Text::WrapTo(float width, float size) const {
    return m_Layout.Wrap(m_Wrap && width > 0 ? (width + kSlack) / size : kUnlimited);
}

// A split word counts as not fitting, so a text shrinks before its words are broken. The wrapping
// comes first, as the measures below are read from its lines.
bool Text::FitsAt(float size, Vec2 area) const {
    const bool keptWordsWhole = WrapTo(area.x, size);
    // The leading above the first line and below the last is empty, and may lie outside.
    const Vec2 block = Vec2{m_Layout.width(), (m_Layout.lines().size() - 1) * lineHeight() + 1} * size;
    return keptWordsWhole && (area.x <= 0 || block.x <= area.x + kSlack) && (area.y <= 0 || block.y <= area.y + kSlack);
}

float Text::lineHeight() const {
    return Font::Default().LineHeight(m_LineSpacing);
}

/// Capitals and digits stand in the middle of their line, which is what looks centred.
Vec2 Text::LineStart(size_t line) const {
    const float size = shownFontSize(), step = lineHeight() * size;
    // The width of this line alone but the height of them all, so that lines are aligned one by
    // one and the block as a whole.
    const Vec2 blockSize{m_Layout.lines()[line].width * size, m_Layout.lines().size() * step};
    const Rect block = AlignedIn(node().rect(), blockSize, m_Alignment);
    // With a step of 40 and capitals 22 high, the first baseline lies 31 below the top, which
    // leaves 9 above the capitals and 9 below.
    return {block.x, block.max().y - line * step - (step + Font::Default().CapHeight(size)) / 2};
}

// Spaces are not visited but still move the pen. Sprites are visited, with code 0.
template <class Visit>
void Text::ForEachCharacter(Visit visit) const {
    const float size = shownFontSize();
    for (size_t line = 0; line < m_Layout.lines().size(); ++line) {
        Vec2 pen = LineStart(line);
        for (size_t i = m_Layout.lines()[line].begin; i < m_Layout.lines()[line].end; ++i) {
            const TextLayout::Character& character = m_Layout.characters()[i];
            if (character.code != ' ') visit(character, pen);
            pen.x += character.advance * size;
        }
    }
}

void Text::PaintLayer(DrawList& list, Vec2 offset, Color shade, float outline) const {
    const float size = shownFontSize();
    ForEachCharacter([&](const TextLayout::Character& character, Vec2 pen) {
        // Sprites have no glyph, and so get neither shadow nor outline.
        if (character.code) list.DrawGlyph(Font::Default(), character.code, pen + offset, size, shade, outline);
    });
}

void Text::Paint(DrawList& list, Color tint) const {
    if (m_Text.empty() || m_FontSize <= 0) return;
    Font& font = Font::Default();
    const float size = shownFontSize(), shrinkage = size / m_FontSize;
    const float weight = m_Bold && size >= kMinBoldSize ? size * kBoldShare : 0;
    // The outline is widened by the bold weight, or the thicker strokes would cover part of it.
    // Its own width shrinks with the text: 4 at size 32 becomes 2 at 16.
    const float outline = m_OutlineWidth * shrinkage + weight;
    // Carries the graphic's alpha but not its colour, so shadow, outline, tagged characters and
    // sprites keep their own colours and still fade with the text.
    const Color faded = tint.WithAlpha(tint.a * alpha());

    if (m_ShadowColor.a > 0) {
        if (outline > 0) PaintLayer(list, m_ShadowOffset * shrinkage, m_ShadowColor * faded, outline);
        PaintLayer(list, m_ShadowOffset * shrinkage, m_ShadowColor * faded, 0);
    }
    if (m_OutlineWidth > 0) PaintLayer(list, {}, m_OutlineColor * faded, outline);

    ForEachCharacter([&](const TextLayout::Character& character, Vec2 pen) {
        if (character.sprite == TextLayout::kNoSprite) {
            const Color ink = character.color ? *character.color * faded : color() * tint;
            if (weight > 0) list.DrawGlyph(font, character.code, pen, size, ink, weight);
            list.DrawGlyph(font, character.code, pen, size, ink);
            return;
        }
        const Sprite& sprite = *m_Sprites[character.sprite];
        // The first sprite is as high as the font size and sets the scale for the rest: if it is
        // 64 high, one of 80 by 48 shows at size 32 as 40 by 24. ReadTag lets no sprite in without
        // the first.
        const Vec2 shown = sprite.size() * (size / m_Sprites[0]->size().y);
        list.DrawSprite(sprite, {pen.x, pen.y + (font.CapHeight(size) - shown.y) / 2, shown.x, shown.y}, faded);
    });
}

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("text", m_Text)("fontSize", m_FontSize)("alignment", m_Alignment)("wrap", m_Wrap);
    fields("shrinkToFit", m_ShrinkToFit)("minFontSize", m_MinFontSize);
    fields("lineSpacing", m_LineSpacing)("letterSpacing", m_LetterSpacing);
    fields("outlineColor", m_OutlineColor)("outlineWidth", m_OutlineWidth);
    fields("shadowColor", m_ShadowColor)("shadowOffset", m_ShadowOffset);
    fields("bold", m_Bold)("richText", m_RichText)("sprites", m_Sprites);
}

}  // namespace Engine
