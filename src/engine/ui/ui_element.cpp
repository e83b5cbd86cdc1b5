#include "engine/ui/ui_element.h"

#include <utility>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.2f;
constexpr float kSpringFromScale = 0.7f;
/// The highest that the spring's ease overshoots, a little above its true 1.0999.
constexpr float kSpringPeak = 1.1f;

std::vector<UIElement*> s_Enabled;

/// A copy, since the listeners of one element may switch others.
std::vector<Ref<UIElement>> EnabledNamed(std::string_view name) {
    std::vector<Ref<UIElement>> named;
    for (UIElement* element : s_Enabled) {
        if (element->elementName() == name) named.emplace_back(element);
    }
    return named;
}

}  // namespace

void UIElement::ShowNamed(std::string_view name, std::string_view category, bool instant) {
    for (const Ref<UIElement>& element : EnabledNamed(name)) {
        if (element->m_Category == category) element->Show(instant);
    }
}

void UIElement::HideNamed(std::string_view name, std::string_view category, bool instant) {
    for (const Ref<UIElement>& element : EnabledNamed(name)) {
        if (element->m_Category == category) element->Hide(instant);
    }
}

void UIElement::Show(bool instant) {
    m_Presence = 0;
    m_IsHeld = !instant;
    m_HoldsUntil = Time::frameCount() + 1;
    m_HeldFrame = -1;
    Play(true, instant);
}

void UIElement::Hide(bool instant) {
    if (!m_IsVisible) return;
    m_IsHeld = false;
    m_HeldFrame = -1;
    Play(false, instant);
}

void UIElement::Play(bool visible, bool instant) {
    m_IsInitialized = true;
    m_IsVisible = visible;
    m_Animation.End();

    const auto setPresence = [this](float presence) { m_Presence = presence; };
    const Ease showEase = m_Style == Style::Spring ? Ease::OutBack : Ease::OutCubic;
    const Tween tween =
        Tweens::Number(*this, m_Presence, visible ? 1 : 0, visible ? kShowSeconds : kHideSeconds, setPresence)
            .SetEase(visible ? showEase : Ease::InQuad)
            .SetUnscaledTime()
            .SetOwner(m_Animation)
            .OnComplete({this, [this, visible] { (visible ? onInAnimationsFinish : onOutAnimationsFinish)(); }});
    (visible ? onInAnimationsStart : onOutAnimationsStart)();
    if (instant) tween.Complete();
}

const std::string& UIElement::elementName() const {
    return m_ElementName.empty() ? node().name() : m_ElementName;
}

void UIElement::Initialize() {
    m_IsInitialized = true;
    if (m_StartHidden) {
        m_Animation.End();
        m_IsVisible = false;
        m_Presence = 0;
    }
    if (m_AnimateAtStart) Show();
}

float UIElement::drawnPresence() const {
    // Drawn first in a later frame, as by a caller that runs frames without drawing them, it is not held.
    if (std::exchange(m_IsHeld, false) && Time::frameCount() <= m_HoldsUntil) m_HeldFrame = Time::frameCount();
    return m_HeldFrame == Time::frameCount() ? 0 : m_Presence;
}

void UIElement::Modify(DrawState& state) const {
    ModifyAt(state, drawnPresence());
}

void UIElement::Coming(const DrawState& state, std::vector<DrawState>& states) const {
    if (!m_IsVisible || drawnPresence() > 0) return;
    // Text that is scaled is drawn at the next power of two of its size, and a picture at the level of its size, so
    // the least and the most that a spring shows cover all it draws on its way; a slide draws as at rest.
    const auto add = [&](float presence) {
        DrawState& coming = states.emplace_back(state);
        ModifyAt(coming, presence);
        coming.tint.a = state.tint.a;
    };
    if (m_Style == Style::Spring) {
        add(0);
        add(kSpringPeak);
    }
    add(1);
}

void UIElement::ModifyAt(DrawState& state, float presence) const {
    if (presence == 1) return;
    const Rect bounds = node().worldBounds();
    const float absence = 1 - presence;
    switch (m_Style) {
        case Style::Spring: state.Warp(bounds.center(), Lerp(kSpringFromScale, 1.f, presence)); break;
        case Style::SlideUp: state.Warp({}, 1, {0, -bounds.height * absence}); break;
        case Style::SlideLeft: state.Warp({}, 1, {bounds.width * absence, 0}); break;
        case Style::Fade: break;
    }
    const bool fades = m_Style == Style::Spring || m_Style == Style::Fade;
    if (fades || presence <= 0) state.tint.a *= Clamp01(presence);
}

void UIElement::Bind(Fields& fields) {
    fields("elementName", m_ElementName)("category", m_Category)("style", m_Style);
    fields("startHidden", m_StartHidden)("animateAtStart", m_AnimateAtStart);
}

void UIElement::OnEnable() {
    s_Enabled.push_back(this);
    // Now rather than in `OnStart`, or it would be seen for a frame.
    if (!m_IsInitialized && (m_StartHidden || m_AnimateAtStart)) m_Presence = 0;
}

void UIElement::OnStart() {
    if (!m_IsInitialized) Initialize();
}

void UIElement::OnDisable() {
    std::erase(s_Enabled, this);
}

}  // namespace Engine
