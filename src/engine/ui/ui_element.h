#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/draw_modifier.h"
#include "engine/ui/pointer_event.h"

namespace Engine {

/// A piece of UI that is shown and hidden by name, with an animation in real time.
///
/// Only its look moves: its nodes stay active and in place, so whatever points at them can do so at once. From the
/// moment it starts to hide it takes no touches. The frame that it starts to show in, or the next one when it starts
/// between frames, draws it hidden, while the canvas makes ready what it brings in, so that the frames that show it
/// draw nothing new; the animation keeps its time.
class UIElement final : public Component, public DrawModifier, public RaycastFilter {
public:
    enum class Style { Spring, Fade, SlideUp, SlideLeft };

    static constexpr std::string_view kDefaultCategory = "Uncategorized";

    /// These reach every enabled element of that name and category.
    static void ShowNamed(std::string_view name, std::string_view category = kDefaultCategory, bool instant = false);
    static void HideNamed(std::string_view name, std::string_view category = kDefaultCategory, bool instant = false);

    /// Plays from the beginning, even when the element is visible. An animation that is cut short never finishes.
    void Show(bool instant = false);
    /// Does nothing unless the element is visible.
    void Hide(bool instant = false);
    /// True from the start of showing to the start of hiding.
    bool isVisible() const { return m_IsVisible; }

    /// Its node's name unless the template gives another.
    const std::string& elementName() const;
    void SetStartHidden(bool hidden) { m_StartHidden = hidden; }
    void SetAnimateAtStart(bool animate) { m_AnimateAtStart = animate; }
    /// Applies those two settings now, rather than before the first frame.
    void Initialize();

    void Modify(DrawState& state) const override;
    void Coming(const DrawState& state, std::vector<DrawState>& states) const override;
    bool IsRaycastLocationValid(Vec2, const Camera&) const override { return m_IsVisible; }
    void Bind(Fields& fields) override;

    Event<> onInAnimationsStart, onInAnimationsFinish, onOutAnimationsStart, onOutAnimationsFinish;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ModifyAt(DrawState& state, float presence) const;
    /// As drawn: nothing in the frame that `Show` holds.
    float drawnPresence() const;

    void Play(bool visible, bool instant);

    std::string m_ElementName;
    std::string m_Category{kDefaultCategory};
    Style m_Style = Style::Spring;
    bool m_StartHidden = false;
    bool m_AnimateAtStart = false;

    bool m_IsInitialized = false;
    bool m_IsVisible = true;
    /// 0 is hidden and 1 in place; a spring overshoots.
    float m_Presence = 1;
    /// From `Show` until it is first drawn, and the last frame that the hold may fall on; then the frame held.
    mutable bool m_IsHeld = false;
    int64_t m_HoldsUntil = -1;
    mutable int64_t m_HeldFrame = -1;
    /// Owns the running tween.
    Lifetime m_Animation;
};

constexpr std::array<std::string_view, 4> EnumNames(UIElement::Style) {
    return {"Spring", "Fade", "SlideUp", "SlideLeft"};
}

}  // namespace Engine
