/*
 * Draws text as a row of sprites, one for each character found in `m_Characters`. Measuring and
 * painting skip the same characters, so the aligned box matches what is drawn.
 */
#include "engine/ui/graphics/bitmap_text.h"

#include "engine/render/atlas/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/text.h"

namespace Engine {

const Sprite* BitmapText::SpriteOf(char character) const {
    // The position in the list picks the sprite: with "0123", '2' gives the third. A character not
    // found yields `npos`, which fails the size test as well.
    const size_t index = m_Characters.find(character);
    return index < sprites().size() ? sprites()[index].get() : nullptr;
}

float BitmapText::preferredWidth() const {
    float width = 0;
    for (const char character : text()) {
        if (const Sprite* sprite = SpriteOf(character)) width += sprite->size().x;
    }
    return width;
}

float BitmapText::preferredHeight() const {
    // The first sprite stands for the height of the line.
    return !sprites().empty() && sprites()[0] ? sprites()[0]->size().y : 0;
}

void BitmapText::Paint(DrawList& list, Color tint) const {
    Vec2 pen = AlignedIn(node().rect(), {preferredWidth(), preferredHeight()}, alignment()).min();
    for (const char character : text()) {
        const Sprite* sprite = SpriteOf(character);
        if (!sprite) continue;
        list.DrawSprite(*sprite, Rect::FromCorners(pen, pen + sprite->size()), color() * tint);
        pen.x += sprite->size().x;
    }
}

void BitmapText::Bind(Fields& fields) {
    Text::Bind(fields);
    fields("characters", m_Characters);
}

}  // namespace Engine
