/*
 * Slides the first m_ButtonCount buttons out in a line or back to the origin, and switches the
 * others off. Pull and Pop each give Enter the move for one button; Enter goes through them from
 * the nearest outwards and then turns the arrow.
 */
#include "ui/widgets/buttons/stack_menu.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"

namespace Dorvi {

void StackMenu::OnCreate() {
    if (m_ControllerButton) m_ControllerButton->onClick.Add(this, &StackMenu::OnClickSelf);
    Pull(false);
}

Node& StackMenu::ButtonAt(int index) const {
    // With four children, index 0 is child 3.
    return m_ContextRoot->child(m_ContextRoot->childCount() - 1 - index);
}

template <class Move>
void StackMenu::Enter(eState state, Vec3 arrowAngles, Move move) {
    if (!m_ContextRoot) return;
    m_CurrentState = state;
    float duration = 0;
    for (int i = 0; i < m_ContextRoot->childCount(); ++i) {
        Node& button = ButtonAt(i);
        if (i < m_ButtonCount) {
            // Overwritten on each pass, so the last button in use sets the arrow's time; with none
            // in use it is 0.
            duration = move(button);
        } else {
            Tweens::Kill(button);
            button.SetActive(false);
        }
    }
    RotateDirImage(arrowAngles, duration);
}

void StackMenu::Pull(bool) {
    Enter(eState::kPull, MenuMotion::kPulledAngles, [this](Node& button) {
        return MenuMotion::Slide(button, {}, m_AnimSpeed, {&button, [&button] { button.SetActive(false); }});
    });
}

void StackMenu::Pop(bool) {
    // Grows from call to call, so it needs Enter's order. Going up with a gap of 5 and buttons 40
    // high, the places are 45 and 85.
    Vec2 place = m_Direction.xy() * m_Gap;
    Enter(eState::kPop, MenuMotion::kPoppedAngles, [&](Node& button) {
        place += button.size() * m_Direction.xy();
        const float duration = MenuMotion::Slide(button, place, m_AnimSpeed);
        // Slide has by now killed any pull under way, whose arrival would have hidden the button
        // again.
        button.SetActive(true);
        return duration;
    });
}

void StackMenu::Bind(Fields& fields) {
    fields("m_Direction", m_Direction)("m_ContextRoot", m_ContextRoot)("m_AnimSpeed", m_AnimSpeed);
    fields("m_ControllerButton", m_ControllerButton);
}

void CustomPopopMeau::OnCreate() {
    // Has to come before the base's OnCreate, whose Pull would switch off every button beyond the
    // count.
    m_ButtonCount = m_ContextRoot ? m_ContextRoot->childCount() : 0;
    StackMenu::OnCreate();
}

}  // namespace Dorvi
