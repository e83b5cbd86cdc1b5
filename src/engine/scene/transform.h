#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Engine {

class Node;

/// The geometry of a `Node`: where it stands in its parent, and the rectangle that it covers.
///
/// Every node has a rectangle, of no size unless it is given one. The anchors are fractions of the parent's
/// rectangle; the node's size is the span of its anchors plus `sizeDelta`, and `anchoredPosition` leads from the
/// anchors to its pivot, which is its local origin. Under a parent of no size that is just the local position.
/// Angles are degrees, counter-clockwise; a turn about x or y shows as the flattening that it would cause.
class Transform {
public:
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 localScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale) { Change(m_Scale, scale); }
    Vec3 localEulerAngles() const { return m_Angles; }
    void SetLocalEulerAngles(Vec3 angles) { Change(m_Angles, angles); }
    float localRotation() const { return m_Angles.z; }
    void SetLocalRotation(float degrees) { SetLocalEulerAngles({m_Angles.x, m_Angles.y, degrees}); }

    Vec3 position() const;
    void SetPosition(Vec3 position);
    float rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vec3 worldScale() const;

    Vec2 anchorMin() const { return m_AnchorMin; }
    Vec2 anchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { Change(m_Pivot, pivot); }
    Vec2 anchoredPosition() const { return m_Anchored.xy(); }
    void SetAnchoredPosition(Vec2 position) { Change(m_Anchored, Vec3(position, m_Anchored.z)); }
    Vec2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(m_SizeDelta, size); }
    /// From the lower left anchor to the lower left corner.
    Vec2 offsetMin() const { return m_Anchored.xy() - m_SizeDelta * m_Pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 offsetMax() const { return offsetMin() + m_SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 size() const { return resolved().size; }
    /// Sets `sizeDelta` so that the size is this one, whatever the anchors.
    void SetSize(Vec2 size);
    /// In the node's own space.
    Rect rect() const { return Rect::FromCorners(-size() * m_Pivot, size() * (Vec2{1, 1} - m_Pivot)); }
    Rect worldBounds() const { return localToWorld().MapBounds(rect()); }

    const Affine& localToWorld() const { return resolved().world; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its earlier value whenever the node or an ancestor has been moved, turned, scaled or resized.
    uint32_t geometryVersion() const { return resolved().version; }

private:
    friend class Node;

    struct Resolved {
        Affine world;
        Vec2 size;
        float z = 0;
        uint32_t version = 0;
    };

    Transform() = default;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    const Resolved& resolved() const {
        if (m_IsStale) Resolve();
        return m_Resolved;
    }
    void Resolve() const;
    void Invalidate();
    void CopyGeometry(const Transform& other);
    const Transform* above() const;
    Vec2 anchorPoint() const;

    Vec3 m_Anchored;
    Vec3 m_Scale = Vec3::All(1);
    Vec3 m_Angles;
    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta;
    mutable Resolved m_Resolved;
    /// When a node is stale, so is everything under it.
    mutable bool m_IsStale = true;
};

}  // namespace Engine
