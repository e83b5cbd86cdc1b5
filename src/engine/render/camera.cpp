/*
 * Derives the mappings between world, viewport and screen from the node's position and rotation
 * and the view size. Both directions start from viewportToWorld, which is worked out anew on each
 * call, so nothing needs refreshing when the node or target changes. OnEnable and OnDisable keep
 * the shared list that main() searches.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

// Plain pointers that own nothing: a camera must leave through OnDisable before it is destroyed.
std::vector<Camera*> s_Enabled;

}  // namespace

const std::vector<Camera*>& Camera::all() {
    return s_Enabled;
}

Camera* Camera::main() {
    for (Camera* camera : s_Enabled) {
        if (camera->node().tag() == "MainCamera") return camera;
    }
    return nullptr;
}

float Camera::orthographicSize() const {
    // A screen 1280 pixels high at 128 pixels per unit gives 1280 / 128 / 2 = 5.
    return m_PixelsPerUnit > 0 ? pixelSize().y / m_PixelsPerUnit / 2 : m_Size;
}

void Camera::SetOrthographicSize(float size) {
    m_Size = size;
    // Otherwise orthographicSize() would go on ignoring m_Size.
    m_PixelsPerUnit = 0;
}

Vec2 Camera::pixelSize() const {
    if (!m_Target) return Screen::size();
    return {static_cast<float>(m_Target->width()), static_cast<float>(m_Target->height())};
}

bool Camera::Sees(int layer) const {
    return m_Layers.empty() || std::ranges::find(m_Layers, layer) != m_Layers.end();
}

Affine Camera::viewportToWorld() const {
    const float angle = node().rotation() * kDegToRad, height = 2 * orthographicSize();
    const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} * (height * aspect());
    const Vec2 up = Vec2{-std::sin(angle), std::cos(angle)} * height;
    // Half of both axes back from the centre, so that viewport (0.5, 0.5) lands on the node.
    return {right, up, node().position().xy() - (right + up) / 2};
}

Affine Camera::worldToViewport() const {
    const Affine view = viewportToWorld();
    // Directions are unmapped without the translation; only the world origin needs it.
    const Affine axes{view.xAxis, view.yAxis, {}};
    return {axes.Unmap({1, 0}), axes.Unmap({0, 1}), view.Unmap({0, 0})};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return {viewportToWorld().Map(viewport.xy()), viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / pixelSize().x, screen.y / pixelSize().y, screen.z};
}

void Camera::Bind(Fields& fields) {
    fields("size", m_Size)("pixelsPerUnit", m_PixelsPerUnit)("depth", m_Depth);
    fields("layers", m_Layers)("background", m_Background);
}

void Camera::OnEnable() {
    // A camera enabled again goes to the end, which can change which one main() finds first.
    s_Enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(s_Enabled, this);
}

}  // namespace Engine
