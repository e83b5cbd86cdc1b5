#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

/// Moves a content node within that node's parent, by drag and by wheel. The content glides on after a flick and
/// springs back from beyond its ends. Clipping it is the business of a `Mask`.
class ScrollRect : public Component, public TouchArea, public PressHandler, public DragHandler, public WheelHandler {
public:
    Node* content() const;
    void SetContent(Node* content);
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; so a list starts at y 1. Setting it stops
    /// the glide.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalized(&Vec2::x, x); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalized(&Vec2::y, y); }

    /// Of the content, in local units a second.
    Vec2 velocity() const { return m_Velocity; }
    void StopMovement();
    /// Brings the content back between its ends at once, as after it has shrunk.
    void ClampContent();

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    bool Covers(Vec2 localPoint) const override;
    void Bind(Fields& fields) override;

    /// Late in every frame in which the content has moved, with the normalized position.
    Event<Vec2> onValueChanged;

protected:
    void OnDisable() override;

private:
    using Axis = float Vec2::*;

    struct Drag {
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    void OnLateUpdate() override;
    Node* view() const;
    bool Scrolls(Axis axis) const { return axis == &Vec2::x ? m_Horizontal : m_Vertical; }
    /// The anchored positions between which the content may rest.
    Rect travel() const;
    void SetNormalized(Axis axis, float value);
    float Glide(Axis axis, float position, const Rect& range, float seconds);

    Ref<Node> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    bool m_Inertia = true;

    std::optional<Drag> m_Drag;
    Vec2 m_Velocity;
    /// What the wheel has asked for and not got yet.
    Vec2 m_WheelDistance;
    Vec2 m_LastPosition;
};

}  // namespace Engine
