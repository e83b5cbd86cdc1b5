/*
 * Shows the skins of one game at a time, with a tab for each game and the player's cash and
 * diamonds on top. OnPanelOpen arranges the tabs and picks the first game; after that a tab's
 * toggle calls ShowGame, which sets m_CurDiamond and refreshes the list. Changes of either balance
 * while the panel is open go through the same Refresh.
 */
#include "game/economy/skins/mob_diamonds_withdraw_panel.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/skins/mob_skin_item.h"
#include "game/economy/tables/withdraw_tables.h"
#include "resources/language/language_table.h"
#include "ui/lists/list_view.h"

namespace Tallowin::Game {
namespace {

/// The games' ids run from 1 to this.
constexpr int kGameCount = 6;

bool IsFavourite(int id) {
    return std::ranges::count(PlayerInfoMgr::data()->UserSelectSkinIDList, id) > 0;
}

/// The last of the favourites followed by all the other games.
int FirstShownGame() {
    // Counts down because ArrangeTabs moves each favourite to the front, so the last one moved
    // comes first. With games in id order and favourites 2 and 5, the tabs read 5, 2, 1, 3, 4, 6,
    // and 5 is shown.
    for (int id = kGameCount; id >= 1; --id) {
        if (!IsFavourite(id)) return id;
    }
    return PlayerInfoMgr::data()->UserSelectSkinIDList.back();
}

}  // namespace

void DiamondWithdrawItemToggle::Bind(Fields& fields) {
    fields("m_Toggle", m_Toggle)("m_IconImg", m_IconImg);
}

void DiamondWithdrawItemToggle::Init(const TDSkinDiamondWithdraw* game, MobDiamondsWithdrawPanel& shop) {
    m_td = game;
    // A tab without a game is hidden and keeps no game to show.
    node().SetActive(game != nullptr);
    if (!game) return;
    m_IconImg->SetSprite(shop.FindSprite(game->skinNormalButton, true));
    // Init runs at each opening, and without this the shop's listeners would pile up on the
    // toggle.
    m_Toggle->onValueChanged.RemoveOwnedBy(shop);
    // The tab that goes off is heard first, so the one that comes on has the last word.
    m_Toggle->onValueChanged.Add(&shop, [&shop, game](bool) { shop.ShowGame(game); });
}

void MobDiamondsWithdrawPanel::Bind(Fields& fields) {
    DiamondPanel::Bind(fields);
    fields("m_CashTex", m_CashTex)("m_DiamondTex", m_DiamondTex)("m_GameNameTex", m_GameNameTex);
    fields("m_TopItemList", m_TopItemList)("m_ListView", m_ListView)("m_GuideObj", m_GuideObj);
}

void MobDiamondsWithdrawPanel::OnUIInit() {
    DiamondPanel::OnUIInit();
    // The renderer uses m_CurDiamond without a check. It relies on Refresh setting the count to 0
    // when there is no game.
    m_ListView->SetCellRenderer(
        {this, [this](Node& cell, int index) { cell.GetComponent<MobSkinItem>()->Init(index, *m_CurDiamond); }});
}

void MobDiamondsWithdrawPanel::OnOpen() {
    DiamondPanel::OnOpen();
    for (const EventID event : {EventID::OnDiamondCountUpdate, EventID::OnPaypalCountUpdate}) {
        RegisterEvent(event, {this, [this](int, const Args&) { Refresh(); }});
    }
}

void MobDiamondsWithdrawPanel::OnPanelOpen(const Args& args) {
    DiamondPanel::OnPanelOpen(args);
    // Gives the tabs their games, which the loop below compares with the current one.
    ArrangeTabs();
    ShowGame(TDSkinDiamondWithdrawTable::GetData(FirstShownGame()));
    for (const DiamondWithdrawItemToggle* tab : m_TopItemList) {
        // The game is already shown, so the toggle is set without calling ShowGame a second time.
        if (tab->game() == m_CurDiamond) tab->toggle().SetIsOnWithoutNotify(true);
    }
    m_GuideObj->SetActive(true);
}

void MobDiamondsWithdrawPanel::ShowGame(const TDSkinDiamondWithdraw* game) {
    m_CurDiamond = game;
    // A game's own name has the key that its skins' keys start with.
    m_GameNameTex->SetText(game ? TDLanguageTable::Get(game->skinNamePrefix) : "");
    Refresh();
}

void MobDiamondsWithdrawPanel::ArrangeTabs() {
    const auto& games = TDSkinDiamondWithdrawTable::dataList();
    for (size_t i = 0; i < m_TopItemList.size(); ++i) {
        DiamondWithdrawItemToggle& tab = *m_TopItemList[i];
        // Tabs beyond the end of the table get null and hide; games beyond the last tab are not
        // shown.
        tab.Init(i < games.size() ? games[i] : nullptr, *this);
        if (tab.game() && IsFavourite(tab.game()->id)) tab.node().SetSiblingIndex(0);
    }
}

void MobDiamondsWithdrawPanel::Refresh() {
    const GameData& data = *PlayerInfoMgr::data();
    m_CashTex->SetText(PlayerInfoMgr::GetShowCash());
    m_DiamondTex->SetText(std::to_string(data.DiamondCount));
    m_ListView->SetDataCount(m_CurDiamond ? m_CurDiamond->GetSkinCount() : 0);
}

}  // namespace Tallowin::Game
