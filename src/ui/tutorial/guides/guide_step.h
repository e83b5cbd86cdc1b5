#pragma once

#include "ui/tutorial/guides/guide_trigger_handler.h"

namespace Dorvi {

class AbstractGuideCommand;
class Guide;
struct TDGuideStep;

/// One step of a guide. Its commands run while its triggers hold and the step that it requires is done, and the first
/// of them to reach its goal completes it.
class GuideStep final : public GuideTriggerHandler {
public:
    GuideStep(Guide& guide, const TDGuideStep& row) : m_Guide(guide), m_Row(row) {}

    int stepID() const;
    Guide& guide() const { return m_Guide; }

    /// False when the step has no command.
    bool ActiveSelf();
    /// Ends the step for good. Only an active one reports that.
    void Finish();
    void OnCommandFinish();

private:
    void OnAllTriggerEvent(bool ready) override;
    Triggers GetTriggerArray() const override;

    void FinishCommands(bool forceClean);
    void Report(std::string_view stage) const;

    Guide& m_Guide;
    const TDGuideStep& m_Row;
    /// Made at the first activation, and used again by later ones.
    std::vector<std::shared_ptr<AbstractGuideCommand>> m_Commands;
    bool m_IsActive = false;
};

}  // namespace Dorvi
