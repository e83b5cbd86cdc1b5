#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/draw_modifier.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

class Sprite;

/// The base of the controls. It takes touches in its whole rectangle, with or without a graphic there; it sinks
/// under the finger, and looks dull while it is not interactable.
class Selectable : public Component, public TouchArea, public PressHandler, public DrawModifier {
public:
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Whether a click would do anything: it is enabled and interactable, and so is every group above it.
    bool IsUsable() const;
    bool isPressed() const { return m_IsPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Covers(Vec2 localPoint) const override;
    void Modify(DrawState& state) const override;
    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    explicit Selectable(float pressScale = 0.93f) : m_PressScale(pressScale) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDisabledSprite();
    /// From 0 at rest to 1 when fully pressed.
    float depth() const;

    bool m_Interactable = true;
    float m_PressScale;
    Vec2 m_TouchPadding;
    Color m_DisabledColor{0.66f, 0.66f, 0.72f, 1};
    std::shared_ptr<Sprite> m_DisabledSprite;

    bool m_IsPressed = false;
    double m_ReleasedAt = -1;
};

}  // namespace Engine
