#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/align.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text_layout.h"

namespace Engine {

/// UTF-8 text in its node's rectangle, which it wraps to and shrinks to fit; a side of no length sets no limit.
/// Unlike other graphics it lets touches through by default. It is laid out when it is first needed after a change,
/// so setting it every frame is cheap.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    Align alignment() const { return m_Alignment; }
    void SetAlignment(Align alignment) { m_Alignment = alignment; }
    void SetWrap(bool wrap);
    void SetShrinkToFit(bool shrink);
    void SetRichText(bool rich);
    void SetOutline(Color color, float width);
    /// What `<sprite=N>` shows.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_Sprites; }
    void SetSprites(std::vector<std::shared_ptr<Sprite>> sprites);

    /// At the full font size: the width without wrapping, and the height when wrapped to the node's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    /// The font size after shrinking.
    float shownFontSize() const;
    /// Whether it spills out of its rectangle even so.
    bool overflows() const;
    /// The foot of the gap before a character, in the node's space. Past the last character is the end.
    Vec2 PenAt(size_t index) const;
    /// As laid out for the node's present size.
    const TextLayout& layout() const;

    void Paint(DrawList& list, Color tint) const override;
    void Bind(Fields& fields) override;
    void OnFieldsChanged() override { Invalidate(); }

private:
    /// The outcome of fitting the text into an area.
    struct Fit {
        Vec2 area;
        float fontSize = 0;
        bool overflows = false;
    };

    void Invalidate();
    void ReadIfChanged() const;
    const Fit& fit() const;
    bool WrapTo(float width, float size) const;
    bool FitsAt(float size, Vec2 area) const;
    float lineHeight() const;
    Vec2 LineStart(size_t line) const;
    void PaintLayer(DrawList& list, Vec2 offset, Color color, float outline) const;
    template <class Visit>
    void ForEachCharacter(Visit visit) const;

    std::string m_Text;
    float m_FontSize = 32;
    Align m_Alignment = Align::Center;
    bool m_Wrap = true;
    bool m_ShrinkToFit = true;
    float m_MinFontSize = 14;
    float m_LineSpacing = 1;
    float m_LetterSpacing = 0;
    bool m_Bold = false;
    bool m_RichText = true;
    Color m_OutlineColor{0, 0, 0, 1};
    float m_OutlineWidth = 0;
    Color m_ShadowColor{0, 0, 0, 0};
    Vec2 m_ShadowOffset{0, -3};
    std::vector<std::shared_ptr<Sprite>> m_Sprites;

    mutable TextLayout m_Layout;
    mutable bool m_IsRead = false;
    mutable float m_UnwrappedEms = 0;
    mutable std::optional<Fit> m_Fit;
};

}  // namespace Engine
