/*
 * Works out where nodes stand, lazily. Setters store local values and mark the node and its
 * subtree stale; the next read of `resolved()` recomputes from the parent's result and caches it.
 * World setters convert into the parent's space and go through the local ones.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/node.h"

namespace Engine {

Vec3 Transform::localPosition() const {
    return m_Anchored + anchorPoint();
}

void Transform::SetLocalPosition(Vec3 position) {
    Change(m_Anchored, position - anchorPoint());
}

Vec3 Transform::position() const {
    return {resolved().world.origin, resolved().z};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(above() ? above()->InverseTransformPoint(position) : position);
}

float Transform::rotation() const {
    return m_Angles.z + (above() ? above()->rotation() : 0);
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(degrees - (above() ? above()->rotation() : 0));
}

Vec3 Transform::worldScale() const {
    return above() ? above()->worldScale() * m_Scale : m_Scale;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_AnchorMin, min);
    Change(m_AnchorMax, max);
}

// The size goes first, since the position is derived from the new `m_SizeDelta`. Offsets {10, 40}
// and {-30, -20} with a centred pivot give size delta {-40, -60} and position {-10, 10}.
void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

void Transform::SetSize(Vec2 size) {
    SetSizeDelta(above() ? size - above()->size() * (m_AnchorMax - m_AnchorMin) : size);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return {resolved().world.Map(local.xy()), resolved().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return {resolved().world.Unmap(world.xy()), world.z - resolved().z};
}

void Transform::Resolve() const {
    Vec2 scale = m_Scale.xy();
    if (m_Angles.y != 0) scale.x *= std::cos(m_Angles.y * kDegToRad);
    if (m_Angles.x != 0) scale.y *= std::cos(m_Angles.x * kDegToRad);
    Vec2 heading{1, 0};
    if (m_Angles.z != 0) heading = {std::cos(m_Angles.z * kDegToRad), std::sin(m_Angles.z * kDegToRad)};

    m_Resolved.world = {heading * scale.x, Vec2{-heading.y, heading.x} * scale.y, localPosition().xy()};
    m_Resolved.size = m_SizeDelta;
    m_Resolved.z = m_Anchored.z;
    if (const Transform* parent = above()) {
        const Resolved& outer = parent->resolved();
        m_Resolved.world = outer.world * m_Resolved.world;
        m_Resolved.size += outer.size * (m_AnchorMax - m_AnchorMin);
        m_Resolved.z += outer.z;
    }
    ++m_Resolved.version;
    m_IsStale = false;
}

void Transform::Invalidate() {
    // Stopping here relies on nothing fresh lying under a stale node. `Resolve` keeps to that by
    // resolving the parent first.
    if (m_IsStale) return;
    m_IsStale = true;
    for (const auto& child : static_cast<Node*>(this)->children()) child->Invalidate();
}

void Transform::CopyGeometry(const Transform& other) {
    *this = other;
    // The copied result was worked out under the other node's parent.
    m_IsStale = true;
}

const Transform* Transform::above() const {
    return static_cast<const Node*>(this)->parent();
}

// The pivot's place within the anchors, measured from the parent's pivot. Under a centred 200 by
// 100 parent, anchors at {0, 1} give {-100, 50}.
Vec2 Transform::anchorPoint() const {
    const Transform* parent = above();
    if (!parent) return {};
    return parent->size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot - parent->m_Pivot);
}

}  // namespace Engine
