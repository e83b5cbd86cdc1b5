#pragma once

#include <vector>

#include "game/prelude.h"
#include "ui/panels/abstract_anim_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class TaskDrawToggle;
class TaskWithDrawBigItem;
class TaskWithDrawSmallItem;

/// The wallet screen, where the players of group `abkeyF` cash out: the daily ladder over the fixed amounts. Any
/// argument marks the history as having a new order.
class TaskWithDrawPanel final : public AbstractAnimPanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void UpdateBalanceView();
    void OnToggleChanged(int id);
    void ShowLadder();
    void OnClickOrder();
    void ShowGuideOnce(int key, const Args& param);
    static void VendriEvt_OpenWithdrawPanel();

    Ref<Button> m_BtnClose, m_OrderBtn, m_WalletBtn;
    Ref<Text> m_BalanceTex, m_CaptionTex;
    Ref<Node> m_NewMarkObj, m_SmallGroupObj;
    Ref<TaskWithDrawSmallItem> m_SmallItem;
    std::vector<Ref<TaskWithDrawBigItem>> m_BigItems;
    std::vector<Ref<TaskDrawToggle>> m_Toggles;
    int m_TabID = 0;
};

}  // namespace Tallowin::Game
