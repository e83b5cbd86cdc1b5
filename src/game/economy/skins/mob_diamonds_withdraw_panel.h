#pragma once

#include <vector>

#include "game/economy/skins/diamond_panel.h"

namespace Engine {
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace Dorvi {
class IUListView;
}

namespace Tallowin::Game {

class MobDiamondsWithdrawPanel;
struct TDSkinDiamondWithdraw;

/// A game's tab in the skin shop.
class DiamondWithdrawItemToggle final : public Component {
public:
    /// A tab without a game hides.
    void Init(const TDSkinDiamondWithdraw* game, MobDiamondsWithdrawPanel& shop);
    const TDSkinDiamondWithdraw* game() const { return m_td; }
    Toggle& toggle() const { return *m_Toggle; }

    void Bind(Fields& fields) override;

private:
    Ref<Toggle> m_Toggle;
    Ref<Image> m_IconImg;
    const TDSkinDiamondWithdraw* m_td = nullptr;
};

/// The skin shop: a tab for each game, the player's favourites first, over the list of that game's skins.
class MobDiamondsWithdrawPanel final : public DiamondPanel {
public:
    /// Null empties the list.
    void ShowGame(const TDSkinDiamondWithdraw* game);

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;

private:
    void ArrangeTabs();
    void Refresh();

    Ref<Text> m_CashTex;
    Ref<Text> m_DiamondTex;
    Ref<Text> m_GameNameTex;
    std::vector<Ref<DiamondWithdrawItemToggle>> m_TopItemList;
    Ref<IUListView> m_ListView;
    Ref<Node> m_GuideObj;

    const TDSkinDiamondWithdraw* m_CurDiamond = nullptr;
};

}  // namespace Tallowin::Game
