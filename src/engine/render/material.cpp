/*
 * Stores a material's named floats and rectangles, and builds its clip rectangle out of four of
 * those floats. Both maps go through the same two templates, so a missing name reads as nothing,
 * and storing under a known name replaces the old value.
 */
#include "engine/render/material.h"

#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

template <class T>
std::optional<T> Get(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
    // The maps compare with std::less<>, so the string_view is looked up without a std::string
    // being built for it.
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// Allocates only for a new name.
template <class T>
void Set(std::map<std::string, T, std::less<>>& values, std::string_view name, const T& value) {
    if (const auto found = values.find(name); found != values.end()) {
        found->second = value;
    } else {
        values.emplace(name, value);
    }
}

}  // namespace

std::optional<float> Material::GetFloat(std::string_view name) const {
    return Get(m_Floats, name);
}

void Material::SetFloat(std::string_view name, float value) {
    Set(m_Floats, name, value);
}

std::optional<Rect> Material::GetRect(std::string_view name) const {
    return Get(m_Rects, name);
}

void Material::SetRect(std::string_view name, const Rect& value) {
    Set(m_Rects, name, value);
}

std::optional<Rect> Material::clip() const {
    const auto minX = GetFloat(kMinX), minY = GetFloat(kMinY), maxX = GetFloat(kMaxX), maxY = GetFloat(kMaxY);
    // An unset side differs from one set to 0: four zeros give a rectangle, three sides give none.
    if (!minX || !minY || !maxX || !maxY) return std::nullopt;
    return Rect::FromCorners({*minX, *minY}, {*maxX, *maxY});
}

void Material::Bind(Fields& fields) {
    fields("shader", m_Shader)("sprite", m_Sprite)("color", m_Color);
}

}  // namespace Engine
