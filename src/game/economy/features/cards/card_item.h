#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/economy/rewards/earned_reward.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class CardsPanel;

/// One flip card. Its prize is drawn when it is dealt, and is the player's from the end of its ad.
class CardItem final : public Component {
public:
    /// Lays the card face down over a new prize. It takes no taps until `SetBtnisClick`.
    void Init(CardsPanel& panel);
    void UpdateItemView(bool isOpen);
    void SetItemReward();
    /// Changes nothing on a card that has been turned.
    void SetBtnisClick(bool isCan);
    void ClickOpenCard();
    void ClearTimer();
    /// Opens the confirmation for a prize that has been earned and not yet presented.
    void PresentPrize();

    void Bind(Fields& fields) override;

private:
    static constexpr int kNoTimer = -99;

    void OnCreate() override;

    void Turn();
    void OnTurned();
    void OnPrizeSeen(int tick);

    Ref<Node> m_OpenedBg, m_CardView, m_LigthPurple;
    Ref<Button> m_Btn;
    Ref<Image> m_IconImg;
    Ref<Text> m_CountTex;

    Ref<CardsPanel> m_Panel;
    bool isOPened = false;
    RewardType rewardType = RewardType::Cash;
    std::string rewardCount;
    EarnedReward m_Prize;
    int m_TimerId = kNoTimer;
};

}  // namespace Tallowin::Game
