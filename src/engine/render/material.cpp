#include "engine/render/material.h"

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace Engine {

std::optional<float> Material::GetFloat(std::string_view name) const {
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? std::nullopt : std::optional(found->second);
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto found = m_Floats.find(name); found != m_Floats.end()) {
        found->second = value;
    } else {
        m_Floats.emplace(name, value);
    }
}

std::optional<Rect> Material::clip() const {
    const auto minX = GetFloat(kMinX), minY = GetFloat(kMinY), maxX = GetFloat(kMaxX), maxY = GetFloat(kMaxY);
    if (!minX || !minY || !maxX || !maxY) return std::nullopt;
    return Rect::FromCorners({*minX, *minY}, {*maxX, *maxY});
}

void Material::Bind(Fields& fields) {
    fields("shader", m_Shader)("sprite", m_Sprite)("color", m_Color);
}

}  // namespace Engine
