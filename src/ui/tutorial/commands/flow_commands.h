#pragma once

#include <string>

#include "ui/tutorial/commands/abstract_guide_command.h"

namespace Dorvi {

/// Completes the step after the given seconds of game time.
class DelayCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& param) override;

private:
    void OnStart() override;
    void OnTimerCount() { FinishStep(); }

    float m_Delay = 0;
};

/// Takes input away from every panel for as long as the step is active.
class EventPauseCommand final : public AbstractGuideCommand {
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

/// Plays a sound once. Its parameters are the sound's name and whether its end completes the step.
class PlayAudioCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnAoundPlayFinish();

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
};

/// Opens a panel, given as an enumeration's full name and a member's name, and completes the step at once.
class OpenPanelCommand final : public AbstractGuideCommand {
public:
    void SetParam(const Args& param) override;

private:
    void OnStart() override;

    int m_UIID = -1;
};

}  // namespace Dorvi
