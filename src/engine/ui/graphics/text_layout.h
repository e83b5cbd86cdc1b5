#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Sprite;

/// A text read into characters and broken into lines. It is measured in ems, so one reading serves every font size.
class TextLayout {
public:
    static constexpr int kNoSprite = -1;

    struct Character {
        char32_t code = 0;
        int sprite = kNoSprite;
        /// Set inside a colour tag.
        std::optional<Color> color;
        float advance = 0;
    };
    /// The characters from `begin` up to `end`. A wrapped line leaves out the spaces at its end.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
    };
    struct Style {
        /// Reads `<color=..>`, `</color>` and `<sprite=N>`. Anything else in angle brackets is shown as it stands.
        bool richText = true;
        float letterSpacing = 0;
        /// The first is one em high, and the others in proportion.
        std::span<const std::shared_ptr<Sprite>> sprites;
    };

    void Read(std::string_view text, const Style& style);
    /// Breaks at spaces, after hyphens and between ideographs. False when a word had to be split as well.
    bool Wrap(float maxWidth);

    const std::vector<Character>& characters() const { return m_Characters; }
    /// At least one, after `Wrap`.
    const std::vector<Line>& lines() const { return m_Lines; }
    float width() const;
    float WidthOf(size_t begin, size_t end) const;

private:
    bool ReadTag(std::string_view tag, const Style& style);
    void Append(char32_t code, int sprite, float advance, const Style& style);
    bool MayBreakBefore(size_t index) const;
    void AddWrappedLine(size_t begin, size_t end);

    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    std::vector<Color> m_OpenColors;
};

}  // namespace Engine
