/*
 * Stretches a texture over the node, or fills it with plain colour when there is none; without a
 * texture the preferred size is 0, which makes SetNativeSize leave the node as it is.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace Engine {

float RawImage::preferredWidth() const {
    return m_Texture ? m_Texture->width() : 0;
}

float RawImage::preferredHeight() const {
    return m_Texture ? m_Texture->height() : 0;
}

void RawImage::Paint(DrawList& list, Color tint) const {
    if (m_Texture) {
        list.DrawTexture(*m_Texture, node().rect(), color() * tint);
    } else {
        list.DrawRect(node().rect(), color() * tint);
    }
}

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("texture", m_Texture);
}

}  // namespace Engine
