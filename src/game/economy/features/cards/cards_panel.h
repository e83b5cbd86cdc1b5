#pragma once

#include <vector>

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Skeleton;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class CardItem;

/// The flip cards: each hides cash or diamonds, and is turned for one rewarded ad.
class CardsPanel final : public PopupAnimBasePanel {
public:
    /// Has "reorganize", which deals the cards, and for each card an animation of its node's name that turns it.
    Skeleton& CardSpine() const;
    /// The close button too. A card that has been turned stays as it is.
    void SetCardBtnIsCanClick(bool iscan);

    void OnClickClose() override;
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

    void ShowProgress();
    void Deal();

    Ref<Button> m_BtnClose;
    Ref<Image> m_SliderImg, m_TitleImg;
    Ref<Text> m_SliderTex, m_BottomTitleTex;
    Ref<Skeleton> m_CardsSpine;
    std::vector<Ref<CardItem>> m_CardItemList;
    /// Brings the close button.
    int TimerId = -1;
    /// From the deal until the popup starts to close.
    bool m_IsDealt = false;
};

}  // namespace Tallowin::Game
