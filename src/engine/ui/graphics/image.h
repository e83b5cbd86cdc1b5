#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/ui/graphics/graphic.h"

namespace Engine {

class Sprite;

/// A sprite stretched over its node, nine-sliced when it has a border; without a sprite, plain colour.
class Image : public Graphic {
public:
    /// Where a partly filled image starts. `Radial` goes clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_OverrideSprite = std::move(sprite); }
    /// The sprite on show: the override while there is one.
    const std::shared_ptr<Sprite>& shownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    /// From 0 to 1. A sliced image grows with its ends whole; any other is cut off.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) {
        m_FillAmount = amount > 0 ? Clamp01(amount) : 0;
        m_IsFilled = true;
    }
    void SetFill(Fill fill) {
        m_Fill = fill;
        m_IsFilled = true;
    }
    /// Whether it serves as a bar or a dial: it has been filled from code, or stands partly filled.
    bool isFilled() const { return m_IsFilled || m_FillAmount < 1; }
    void SetKeepAspect(bool keep) { m_KeepAspect = keep; }

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Paint(DrawList& list, Color tint) const override;
    void Bind(Fields& fields) override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    bool m_Sliced = true;
    float m_BorderScale = 1;
    bool m_KeepAspect = false;
    Fill m_Fill = Fill::Left;
    float m_FillAmount = 1;
    bool m_IsFilled = false;
};

constexpr std::array<std::string_view, 5> EnumNames(Image::Fill) {
    return {"Left", "Right", "Bottom", "Top", "Radial"};
}

}  // namespace Engine
