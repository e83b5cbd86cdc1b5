/*
 * Turns text into measured characters, then breaks them into lines. Read comes first and Wrap
 * after it, as Read leaves the old lines in place; Wrap can then be repeated with other widths
 * without reading again. Spacing and kerning are folded into the advances while reading, so the
 * width of a line is a plain sum. Tags become colours and sprites on the characters and take no
 * place of their own, so an index into the characters is not an offset into the text.
 */
#include "engine/ui/graphics/text_layout.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/render/atlas/font.h"
#include "engine/render/atlas/sprite.h"
#include "platform/text/utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kColorTag = "color=", kColorEndTag = "/color", kSpriteTag = "sprite=";

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", {0, 0, 0}}, {"white", {1, 1, 1}},  {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}},
    {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}, {"orange", {1, 0.65f, 0}},
};

// Names must match in case; whatever is not among them is left to Color::Parse.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return Color::Parse(text);
}

// The range takes in kana as well. Hangul lies beyond it, and so breaks like Latin text.
bool IsIdeograph(char32_t code) {
    return code >= U'\u3040' && code <= U'\u9FFF';
}

}  // namespace

void TextLayout::Read(std::string_view text, const Style& style) {
    m_Characters.clear();
    m_OpenColors.clear();
    for (size_t at = 0; at < text.size();) {
        if (style.richText && text[at] == '<') {
            const size_t close = text.find('>', at);
            // A tag that is refused falls through, and its bracket is read as an ordinary
            // character.
            if (close != std::string_view::npos && ReadTag(text.substr(at + 1, close - at - 1), style)) {
                at = close + 1;
                continue;
            }
        }
        char32_t code = Platform::NextCodePoint(text, at);
        if (code == '\t') code = ' ';
        if (code == '\n') {
            // A newline keeps a place among the characters, with no width, so that Wrap can find
            // it. Other control characters are dropped.
            Append(code, kNoSprite, 0, style);
        } else if (code >= ' ') {
            Append(code, kNoSprite, Font::Default().Advance(code, 1), style);
        }
    }
}

bool TextLayout::ReadTag(std::string_view tag, const Style& style) {
    // Colours nest: after an inner end tag the outer colour returns. An end tag with nothing open
    // is refused, and so shows as text.
    if (tag == kColorEndTag && !m_OpenColors.empty()) {
        m_OpenColors.pop_back();
        return true;
    }
    if (tag.starts_with(kColorTag)) {
        const std::optional<Color> color = ParseColor(tag.substr(kColorTag.size()));
        if (color) m_OpenColors.push_back(*color);
        return color.has_value();
    }
    if (!tag.starts_with(kSpriteTag)) return false;

    size_t index = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + kSpriteTag.size(), end, index);
    // The number must fill the rest of the tag: 2 is taken, while 2x, -1 and an empty one are
    // refused.
    if (error != std::errc() || stop != end || index >= style.sprites.size()) return false;
    if (!style.sprites[0] || !style.sprites[index]) return false;
    // Width over the first sprite's height gives ems: 80 wide against 64 is 1.25, or 40 at font
    // size 32, which is the width Text draws it with.
    Append(0, static_cast<int>(index), style.sprites[index]->size().x / style.sprites[0]->size().y, style);
    return true;
}

void TextLayout::Append(char32_t code, int sprite, float advance, const Style& style) {
    // Spacing is added to the character before, once another follows, so there is none after the
    // last one of the text or before a newline. Kerning leaves out spaces and sprites, whose codes
    // are not above a space.
    if (!m_Characters.empty() && code != '\n') {
        Character& previous = m_Characters.back();
        previous.advance += style.letterSpacing;
        if (previous.code > ' ' && code > ' ') previous.advance += Font::Default().Kerning(previous.code, code, 1);
    }
    Character& added = m_Characters.emplace_back(Character{code, sprite, std::nullopt, advance});
    if (!m_OpenColors.empty()) added.color = m_OpenColors.back();
}

// Fills lines greedily. With characters of 1 em and a limit of 4, "aa bbb" overflows at its second
// b: the line goes back to the break before the first b and is stored as "aa", width 2, and the
// next begins with 1 em already used.
bool TextLayout::Wrap(float maxWidth) {
    m_Lines.clear();
    bool keptWordsWhole = true;
    size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < m_Characters.size(); ++i) {
        const Character& character = m_Characters[i];
        if (character.code == '\n') {
            m_Lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            continue;
        }
        if (i > begin && MayBreakBefore(i)) lastBreak = i;
        // Spaces may hang over the edge. A first character stays even if it is too wide, or the
        // loop would not end. A second pass splits the word when what follows the break is still
        // too wide.
        while (i > begin && character.code != ' ' && width + character.advance > maxWidth) {
            // A break from an earlier line is not past begin, and so does not count.
            const bool hasBreak = lastBreak > begin;
            const size_t end = hasBreak ? lastBreak : i;
            keptWordsWhole &= hasBreak;
            AddWrappedLine(begin, end);
            begin = end;
            width = WidthOf(begin, i);
        }
        width += character.advance;
    }
    // Added even for an empty text, as width() and the callers need at least one line. Unlike a
    // wrapped line, it keeps the spaces at its end.
    m_Lines.push_back({begin, m_Characters.size(), width});
    return keptWordsWhole;
}

bool TextLayout::MayBreakBefore(size_t index) const {
    const char32_t before = m_Characters[index - 1].code, code = m_Characters[index].code;
    // A run of spaces stays with the line before it, where AddWrappedLine trims it.
    if (code == ' ') return false;
    // A hyphen after a space is a minus sign, which stays with its number; so does a currency sign ("R$ 1000").
    const bool followsHyphen = before == '-' && index > 1 && m_Characters[index - 2].code != ' ';
    const bool followsCurrency = before == ' ' && index > 1 && m_Characters[index - 2].code == '$';
    return (before == ' ' && !followsCurrency) || followsHyphen || IsIdeograph(code);
}

void TextLayout::AddWrappedLine(size_t begin, size_t end) {
    while (end > begin && m_Characters[end - 1].code == ' ') --end;
    m_Lines.push_back({begin, end, WidthOf(begin, end)});
}

float TextLayout::width() const {
    return std::ranges::max(m_Lines, {}, &Line::width).width;
}

float TextLayout::WidthOf(size_t begin, size_t end) const {
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += m_Characters[i].advance;
    return width;
}

}  // namespace Engine
