#pragma once

#include "game/prelude.h"
#include "ui/lists/list_item_view.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

struct TDSkinDiamondWithdraw;

/// A skin in the shop's list. Claiming it spends its price at once, whether or not the account form is completed.
class MobSkinItem final : public UListItemView {
public:
    void Init(int index, const TDSkinDiamondWithdraw& game);
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickClaim();

    Ref<Image> m_IconImg;
    Ref<Text> m_NameTex;
    Ref<Text> m_CostTex;
    Ref<Image> m_SliderImg;
    Ref<Button> m_ClaimBtn;
    /// Greys the button while the diamonds are short.
    Ref<Node> m_DullCover;

    /// The skin's place among its game's, from 0.
    int m_ID = 0;
    const TDSkinDiamondWithdraw* m_Data = nullptr;
    int m_CostCount = 0;
};

}  // namespace Tallowin::Game
