/*
 * Fills one cell of a game's skin list from the game's table row and the player's diamonds, and
 * turns a click into an order. Init keeps the row, the index and the price, and OnClickClaim works
 * from them, so Init has to run before a claim. The labels show the diamonds as Init saw them,
 * while a click reads the count anew.
 */
#include "game/economy/skins/mob_skin_item.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/util/helper.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/visuals/sprite_atlas_control.h"
#include "game/economy/cash_out/order_popup.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/tables/withdraw_tables.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {

void MobSkinItem::Bind(Fields& fields) {
    fields("m_IconImg", m_IconImg)("m_NameTex", m_NameTex)("m_CostTex", m_CostTex)("m_SliderImg", m_SliderImg);
    fields("m_ClaimBtn", m_ClaimBtn)("m_DullCover", m_DullCover);
}

void MobSkinItem::OnCreate() {
    m_ClaimBtn->onClick.Add(this, &MobSkinItem::OnClickClaim);
}

void MobSkinItem::Init(int index, const TDSkinDiamondWithdraw& game) {
    m_ID = index;
    m_Data = &game;
    m_CostCount = Helper::String2Int(game.GetNeedDiamondCount(m_ID));

    // Names count from 1 and m_ID from 0, so index 2 looks up the prefix followed by "3".
    const std::string number = std::to_string(m_ID + 1);
    m_IconImg->SetSprite(SpriteAtlasControl::S()->GetSprite("GameSkinAltas", game.gameIconPrefix + number));
    m_NameTex->SetText(TDLanguageTable::Get(game.skinNamePrefix + number));

    const int diamonds = PlayerInfoMgr::data()->DiamondCount;
    m_CostTex->SetText(fmt::format("{}/{}", diamonds, m_CostCount));
    // The divisor is at least 1, which keeps a price of 0 from dividing by zero. With 30 diamonds
    // and a price of 120 the fill is 0.25.
    m_SliderImg->SetFillAmount(static_cast<float>(diamonds) / static_cast<float>(std::max(m_CostCount, 1)));
    m_DullCover->SetActive(diamonds < m_CostCount);
}

void MobSkinItem::OnClickClaim() {
    GameData& data = *PlayerInfoMgr::data();
    if (data.DiamondCount < m_CostCount) return ShowToast("SkinShop_TooFew");
    // Read first: the shop fills its cells again when the diamonds change.
    const int gameID = m_Data->id;
    data.SetDiamondCount(-m_CostCount);
    OpenAccountStep({1, CashType::GameSkin, gameID});
}

}  // namespace Tallowin::Game
