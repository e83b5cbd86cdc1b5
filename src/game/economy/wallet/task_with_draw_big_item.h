#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// A fixed amount of the wallet screen. It is cashed out as the player's one `CashOrder`, once a wallet is bound.
class TaskWithDrawBigItem final : public Component {
public:
    /// Shows the amount and, when the order is this item's, how it stands.
    void Init();
    Image& icon() const;

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;

    /// Whether there is an order, running or redeemable, and it is this item's.
    bool IsGetting() const;
    void OnClick();
    void StartOrder();
    void RedeemOrder();

    int m_DrawCount = 0;
    Ref<Button> m_Btn;
    Ref<Image> m_Icon, m_ProgressBar;
    Ref<Text> m_AmountTex, m_BtnTex, m_ProgressTex, m_TimeTex;
    Ref<Node> m_GettingObj, m_DullObj;
};

}  // namespace Tallowin::Game
