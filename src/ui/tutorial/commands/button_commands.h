#pragma once

#include "ui/tutorial/commands/target_command.h"

namespace Dorvi {

/// Completes the step when the target's button is clicked, after the button's own listeners.
class ButtonCommand final : public TargetCommand {
    void OnStart() override;
    void OnClickTargetButton() { FinishStep(); }
};

/// Takes input away from every panel and passes on only the touches that land on the target. A press and a release
/// there complete the step, and then the target gets its click. While the target is gone the panels have their input.
class ButtonHackCommand final : public TargetCommand {
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    void Update();
    void SetLocked(bool locked);
    void OnClickDownOnTarget();
    void OnClickUpOnTarget();
    /// Lets go of a press that will not become a click.
    void CancelPress();
    bool CheckIsTouchInTarget() const;
    bool IsHitWhiteObject(const Node* hit) const;

    Ref<Node> m_TargetButton;
    bool m_HasDown = false;
    bool m_IsLocked = false;
};

}  // namespace Dorvi
