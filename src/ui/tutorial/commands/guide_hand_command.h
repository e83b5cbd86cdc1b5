#pragma once

#include "engine/base/math.h"
#include "ui/tutorial/commands/target_command.h"

namespace Dorvi {

/// Points the hand at the target, and completes the step on `OnWorldHandBeClick`. Further parameters: whether the
/// hand goes when the step is done, and its offset as "x|y|z".
class GuideHandCommand final : public TargetCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnClicked(int /*key*/, const Args& /*param*/) { FinishStep(); }

    bool m_NeedClose = true;
    Vec3 m_Offset;
};

}  // namespace Dorvi
