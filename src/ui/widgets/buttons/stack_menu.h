#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "ui/widgets/buttons/menu_motion.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Dorvi {

/// The base of the menus whose buttons slide out from behind one controller into a row or a column. The buttons are
/// the children of one node, used from the last backwards. It starts with them in.
class StackMenu : public Component {
public:
    using eState = MenuMotion::eState;

    /// Both always animate, from wherever the buttons are, and hide those that are not in use.
    void Pull(bool anim);
    void Pop(bool anim);
    void OnClickSelf() { m_CurrentState == eState::kPop ? Pull(true) : Pop(true); }

    void Bind(Fields& fields) override;

protected:
    /// `gap` lies between the controller and the first button.
    explicit StackMenu(float gap) : m_Gap(gap) {}

    void OnCreate() override;
    /// Called with the time that the farthest button takes.
    virtual void RotateDirImage(Vec3 /*angles*/, float /*duration*/) {}
    /// Counts from 0, the button next to the controller.
    Node& ButtonAt(int index) const;

    Ref<Node> m_ContextRoot;
    Ref<Button> m_ControllerButton;
    int m_ButtonCount = 0;

private:
    template <class Move>
    void Enter(eState state, Vec3 arrowAngles, Move move);

    Vec3 m_Direction{0, 1, 0};
    float m_AnimSpeed = MenuMotion::kDefaultSpeed;
    float m_Gap;
    eState m_CurrentState = eState::kNone;
};

/// A menu of all the buttons that its template gives it.
class CustomPopopMeau final : public StackMenu {
public:
    CustomPopopMeau() : StackMenu(kGap) {}

protected:
    void OnCreate() override;

private:
    static constexpr float kGap = 4;
};

}  // namespace Dorvi
