#pragma once

#include <optional>

#include "engine/base/math.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
}

namespace Dorvi {

/// A bouncing hand that follows a node. Its arguments are [node, offset]. Without any it stands under the middle of the
/// screen, and a tap anywhere sends `OnWorldHandBeClick`.
class GuideHandPanel final : public AbstractPanel {
public:
    /// The target's place in the world.
    Vec3 GetHandPos() const;

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    void OnLateUpdate() override { FollowTarget(); }
    void FollowTarget();
    void OnButtonClick();

    Ref<Node> m_HandImage;
    Ref<Button> m_Button;
    /// How far the hand bounces.
    Vec3 m_MoveToPos{0, 15, 0};

    Ref<Node> m_Target;
    /// In the hand's local space.
    Vec3 m_OffsetPos;
    /// Where the target was when the hand was last placed.
    std::optional<Vec2> m_OldPos;
};

}  // namespace Dorvi
