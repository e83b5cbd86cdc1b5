#pragma once

#include "game/economy/common/popup_anim_base_panel.h"
#include "game/economy/rewards/reward_type.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The cash offer, opened with its occasion, its amount and, for a new ball, the ball's level.
///
/// A player's first few offers are free. After them half the amount is free and an ad doubles it, except in group
/// `abkeyE`, where it is the ad or nothing. The first choice that is carried out ends the offer.
class PopPaypalRewardPanel final : public PopupAnimBasePanel {
public:
    /// The main button: the whole amount, after an ad if one is needed.
    void GetDoubleRward();
    /// Declines the ad.
    void GetReward();
    /// Closes the offer, now and then with an interstitial.
    void PlayInterAD();
    void OnClickClose() override;

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void CheckAB();
    void UpdateRewardCountView();
    void CheckViewOfType(PpRewardType type, const std::string& level);
    void CreatTopIconEffect(int level);
    void OnAdWatched(bool clicked);
    void ConfirmWholeAmount();
    float wholeAmount() const { return m_RewardCount * static_cast<float>(isDouble); }

    Ref<Button> m_BtnClose, m_DoubleRewardBtn, m_NoDoubleRewardBtn;
    Ref<Text> m_RewardCountTex, m_DoubleRewardTex, m_SliderTex, m_BottomTitleTex;
    Ref<Image> m_TopTitleImage, m_SliderImg;
    /// The new ball takes the place of the pile of cash.
    Ref<Node> m_Top2048Icon, m_CashIcon, m_TopIconEffect;
    Ref<Node> m_AdIconImg, m_DoubleTag;

    PpRewardType m_Type = PpRewardType::Merge;
    /// The amount shown, and how many times that the main button pays.
    float m_RewardCount = 0;
    int isDouble = 2;
    bool isNeedWatchAD = true;
    int TimerId = -1;
};

}  // namespace Tallowin::Game
