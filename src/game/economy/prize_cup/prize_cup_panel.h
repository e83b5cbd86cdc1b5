#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
}

namespace Tallowin::Game {

class MatchRoot;
class RankRoot;

/// The prize cup's screen: the countdown to a new match, and the table. Its arguments are whether a first match gets
/// the countdown and, optionally, whether the player's row still shows the rank from before a climb.
class PrizeCupPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void ShowCountdown();
    void ShowTable(bool needUpdateRank);
    void StopClock();

    Ref<MatchRoot> m_MatchingRoot;
    Ref<RankRoot> m_RankRoot;
    Ref<Button> m_CloseBtn;
    int m_TimeCancleID = -1;
};

}  // namespace Tallowin::Game
