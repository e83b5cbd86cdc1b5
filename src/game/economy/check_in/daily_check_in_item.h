#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// One reward of the daily check-in. They are earned in order, and each counts its days from zero.
class DailyCheckInItem final : public Component {
public:
    /// Hides the item when it has been redeemed, or when the configuration has no entry for it.
    void Init(int index);
    void Bind(Fields& fields) override;

    Event<> onRedeemed;

protected:
    void OnCreate() override;

private:
    void Redeem();

    Ref<Node> m_LockObj;
    Ref<Node> m_EffectObj;
    Ref<Node> m_BadgeObj;
    Ref<Text> m_TitleTex;
    Ref<Image> m_SliderImg;
    Ref<Text> m_SliderTex;
    Ref<Text> m_RewardTex;
    Ref<Button> m_RedeemBtn;

    int m_Reward = 0;
};

}  // namespace Tallowin::Game
