#pragma once

#include "engine/scene/component.h"
#include "engine/ui/draw_modifier.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

/// Fades the UI on and under its node as one, and switches its controls and its touches. Nested groups combine.
class CanvasGroup final : public Component, public DrawModifier, public RaycastFilter {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    void Modify(DrawState& state) const override { state.tint.a *= Clamp01(m_Alpha); }
    bool IsRaycastLocationValid(Vec2, const Camera&) const override { return m_BlocksRaycasts; }
    void Bind(Fields& fields) override;

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

}  // namespace Engine
