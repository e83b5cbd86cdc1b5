#pragma once

#include "game/economy/common/popup_anim_base_panel.h"
#include "game/economy/rewards/reward_type.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The base of the popups that show one prize of any type, over the banner ad. They open with its type and count.
class PrizePopup : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

protected:
    /// `countFormat` is a language key; its text is filled with the prize's name and count. False without a prize. The
    /// popup asks for the bottom banner itself, once it has told what it needs to before.
    bool ShowPrize(const Args& args, std::string_view countFormat);
    void OnClose() override;

    Ref<Button> m_BtnClose;
    RewardType m_Type = RewardType::Pic;
    std::string m_RewardCount;

private:
    Ref<Text> m_CountTex;
    Ref<Image> m_IconImg;
};

}  // namespace Tallowin::Game
