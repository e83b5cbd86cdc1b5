#pragma once

#include "game/prelude.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Image;
}

namespace Tallowin::Game {

/// The first screen. While its bar fills, the game's managers start and the install attribution has time to arrive.
/// Its argument is the `Action` to call when the bar is full; whoever gave that closes the panel.
class LogoPanel final : public AbstractPanel {
public:
    void Bind(Fields& fields) override;

protected:
    void OnPanelOpen(const Args& args) override;

private:
    void FillBar(float fromPercent, float toPercent, float seconds, Action then);
    Routine InitMgr();

    Ref<Image> m_ImgProgress;
    Action m_FinishCallBack;
    /// Seconds: the length of the bar's first stretch, and of the wait for a late attribution.
    float m_Cd = 1.5f;
};

}  // namespace Tallowin::Game
