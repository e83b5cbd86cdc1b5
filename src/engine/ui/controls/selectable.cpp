/*
 * Keeps the press state that the controls share and turns it into a look at draw time. A press
 * begins only on a usable control, and its release stamps a time from which `depth` derives the
 * rebound, so no update is needed. The disabled sprite is the exception: it is set on the image
 * whenever the fields, the switch or the enabling change.
 */
#include "engine/ui/controls/selectable.h"

#include <utility>

#include "engine/animation/ease.h"
#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace Engine {
namespace {

constexpr double kReleaseSeconds = 0.18;
constexpr Color kPressedTint{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ShowDisabledSprite();
}

bool Selectable::IsUsable() const {
    // Starts at the control's own node, so a group there counts too. A disabled group has no say.
    for (const Node* owner = &node(); owner; owner = owner->parent()) {
        const auto* group = owner->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return m_Interactable && isActiveAndEnabled();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    m_IsPressed = IsUsable();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Only the first call after a press stamps the time, so the second one that a click makes does
    // not restart the rebound.
    if (std::exchange(m_IsPressed, false)) m_ReleasedAt = Time::unscaledTime();
}

bool Selectable::Covers(Vec2 localPoint) const {
    const Rect rect = node().rect();
    return Rect::FromCorners(rect.min() - m_TouchPadding, rect.max() + m_TouchPadding).Contains(localPoint);
}

float Selectable::depth() const {
    if (m_IsPressed) return 1;
    return 1 - Easing{Ease::OutBack}(static_cast<float>((Time::unscaledTime() - m_ReleasedAt) / kReleaseSeconds));
}

void Selectable::Modify(DrawState& state) const {
    if (!m_Interactable && !m_DisabledSprite) state.tint = state.tint * m_DisabledColor;
    const float pressed = depth();
    if (pressed == 0 || m_PressScale == 1) return;
    state.Warp(node().worldBounds().center(), Lerp(1.f, m_PressScale, pressed));
    // `OutBack` overshoots, so the depth dips below 0 and the control briefly swells; the tint is
    // clamped to stay out of that.
    state.tint = state.tint * Lerp(Color{}, kPressedTint, Clamp01(pressed));
}

void Selectable::Bind(Fields& fields) {
    fields("interactable", m_Interactable)("pressScale", m_PressScale)("touchPadding", m_TouchPadding);
    fields("disabledColor", m_DisabledColor)("disabledSprite", m_DisabledSprite);
}

void Selectable::OnFieldsChanged() {
    ShowDisabledSprite();
}

void Selectable::OnEnable() {
    ShowDisabledSprite();
}

void Selectable::OnDisable() {
    m_IsPressed = false;
}

void Selectable::ShowDisabledSprite() {
    Image* image = m_DisabledSprite ? node().GetComponent<Image>() : nullptr;
    // Without a disabled sprite the image is left alone, along with any override it has.
    if (image) image->SetOverrideSprite(m_Interactable ? nullptr : m_DisabledSprite);
}

}  // namespace Engine
