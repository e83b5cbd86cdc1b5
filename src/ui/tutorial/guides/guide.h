#pragma once

#include "ui/tutorial/guides/guide_step.h"

namespace Dorvi {

struct TDGuide;

/// One tutorial. It becomes active when its triggers first hold, and from then on watches all its pending steps at
/// once. Steps count as done by their ids, so completing one finishes every earlier one.
class Guide final : public GuideTriggerHandler {
public:
    explicit Guide(const TDGuide& row) : m_Row(row) {}

    int guideID() const;
    bool IsStepFinish(int stepID) const { return stepID <= m_LastFinishStepID; }

    /// A guide that has no step left finishes at once, and gives false.
    bool ActiveSelf();
    void TrackNextStep();
    void OnStepFinish(const GuideStep& step, bool forceFinishAllSteps);
    /// Stops the guide and its steps without recording anything.
    void ClearSelf();

private:
    bool CheckNeedJump() const override;
    void OnAllTriggerEvent(bool ready) override;
    Triggers GetTriggerArray() const override;

    void AddStep(const TDGuideStep& row);
    void Complete();

    const TDGuide& m_Row;
    /// They stay as long as the guide, which as a rule ends inside a call from one of them.
    std::vector<std::unique_ptr<GuideStep>> m_GuideSteps;
    bool m_IsActive = false;
    int m_LastFinishStepID = -1;
};

}  // namespace Dorvi
