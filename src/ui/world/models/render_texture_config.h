#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/engine_names.h"
#include "core/math/vector_int.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// The texture that a preview is drawn into. The renderer is flat, has one pixel format and never samples beyond a
/// texture's edge, so the depth, the format and the wrap mode make no difference to the picture.
class RenderTextureConfig {
public:
    enum class Format { ARGB32, ARGBHalf };
    enum class WrapMode { Repeat, Clamp };

    /// A temporary texture, to be given back with `RenderTexture::ReleaseTemporary`. Throws when it would be empty.
    std::shared_ptr<RenderTexture> Allocate() const;

    void Bind(Fields& fields);

private:
    Vector2Int m_Size;
    int m_Depth = 0;
    Format m_Format = Format::ARGBHalf;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    WrapMode m_WrapMode = WrapMode::Clamp;
};

constexpr std::array<std::string_view, 2> EnumNames(RenderTextureConfig::Format) {
    return {"ARGB32", "ARGBHalf"};
}

constexpr std::array<std::string_view, 2> EnumNames(RenderTextureConfig::WrapMode) {
    return {"Repeat", "Clamp"};
}

}  // namespace Dorvi
