#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// What is left of the player's first day, which is how long the hour party's offer stands. Never less than zero.
int HourPartySecondsLeft();

/// Invites the player to the cash-out screen, over a countdown of one day from its own opening.
class HourPartyPanel final : public PopupAnimBasePanel {
public:
    void OnClickClose() override;
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

private:
    void ShowTimeLeft(int secondsGone);
    void OnClickOK();

    Ref<Button> m_BtnClose;
    Ref<Button> m_OKBtn;
    Ref<Image> m_TitleImg;
    Ref<Text> m_TimeTex;
    int m_TimerID = 0;
};

}  // namespace Tallowin::Game
