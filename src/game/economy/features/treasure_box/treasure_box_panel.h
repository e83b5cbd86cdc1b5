#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The treasure box: a heap of diamonds for one rewarded ad, a number of times a day.
class TreasureBoxPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void FillBox();
    void OnClickGet();
    void OnAdWatched(bool isClicked);
    void Pay();

    Ref<Button> m_BtnClose, m_GetBtn;
    Ref<Text> m_RewardTex, m_CountTex;
    Ref<Image> m_TitleImg, m_RewardImg;
    Ref<Node> m_AdIcon;
    /// The diamonds in the box: none once it has been paid.
    int rewardCount = 0;
    bool m_isNeedWatchAd = true;
};

}  // namespace Tallowin::Game
