#pragma once

#include <vector>

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "ui/widgets/buttons/menu_motion.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Dorvi {

/// Slides several parts of a screen away and back at the click of one button. It starts with them out.
class PopupAction final : public Component {
public:
    using eState = MenuMotion::eState;

    /// One part, with its two local positions.
    class PopItem {
    public:
        /// To the end position, and back to the start. Both give the seconds that the move takes.
        float Pull() { return MoveTo(m_EndPos, MenuMotion::kPulledAngles); }
        float Pop() { return MoveTo(m_StartPos, MenuMotion::kPoppedAngles); }
        void RotateDirImage(Vec3 angles, float duration) { MenuMotion::Turn(m_DirImage, angles, duration); }

        void Bind(Fields& fields);

    private:
        float MoveTo(Vec3 position, Vec3 angles);

        Vec3 m_StartPos;
        Vec3 m_EndPos;
        Ref<Node> m_ContextRoot;
        float m_AnimSpeed = MenuMotion::kDefaultSpeed;
        Ref<Image> m_DirImage;
    };

    /// Both always animate, and do nothing when the parts are on that way already.
    void Pull(bool /*anim*/) { Enter(eState::kPull, &PopItem::Pull); }
    void Pop(bool /*anim*/) { Enter(eState::kPop, &PopItem::Pop); }
    void OnClickControlButton() { m_CurrentState == eState::kPop ? Pull(true) : Pop(true); }

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Enter(eState state, float (PopItem::*move)());

    std::vector<PopItem> m_PopItemArray;
    Ref<Button> m_ControlButton;
    eState m_CurrentState = eState::kNone;
};

}  // namespace Dorvi
