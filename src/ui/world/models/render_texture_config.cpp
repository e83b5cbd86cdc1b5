/*
 * Turns bound settings into a temporary render texture, taking only the size and the filter mode
 * from them; the other fields are bound by name but not used in the allocation.
 */
#include "ui/world/models/render_texture_config.h"

#include "engine/scene/fields.h"

namespace Dorvi {

std::shared_ptr<RenderTexture> RenderTextureConfig::Allocate() const {
    std::shared_ptr<RenderTexture> texture = RenderTexture::GetTemporary(m_Size.x, m_Size.y);
    texture->SetFilterMode(m_FilterMode);
    return texture;
}

void RenderTextureConfig::Bind(Fields& fields) {
    fields("m_Size", m_Size)("m_Depth", m_Depth)("m_Format", m_Format);
    fields("m_FilterMode", m_FilterMode)("m_WrapMode", m_WrapMode);
}

}  // namespace Dorvi
