#pragma once

#include <string>

#include "engine/ui/graphics/text.h"

namespace Engine {

class DrawList;
class Sprite;

/// One line lettered with the text's sprites, such as a score in drawn digits. They keep their own size whatever the
/// font size, and a character that has none is left out.
class BitmapText final : public Text {
public:
    float preferredWidth() const override;
    /// The height of the font's first sprite; 0 without one.
    float preferredHeight() const override;

    void Paint(DrawList& list, Color tint) const override;
    void Bind(Fields& fields) override;

private:
    const Sprite* SpriteOf(char character) const;

    /// ASCII, in the order of the sprites.
    std::string m_Characters = "0123456789";
};

}  // namespace Engine
