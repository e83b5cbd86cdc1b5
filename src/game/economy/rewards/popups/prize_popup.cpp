/*
 * Fills the view that the prize popups share: name, count and icon, read from the type and count
 * they are opened with. A derived popup calls ShowPrize while opening and goes on if it returns
 * true.
 */
#include "game/economy/rewards/popups/prize_popup.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "game/economy/rewards/reward_mgr.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {

void PrizePopup::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_CountTex", m_CountTex)("m_IconImg", m_IconImg);
}

bool PrizePopup::ShowPrize(const Args& args, std::string_view countFormat) {
    OpenMaskBelow();
    if (args.size() < 2) return false;
    m_Type = args[0].As<RewardType>();
    // Kept as the raw text; the formatted cash below is just for display.
    m_RewardCount = args[1].ToString();

    const bool isCash = m_Type == RewardType::Cash;
    const std::string count = isCash ? RewardMgr::GetShowCash(m_RewardCount) : m_RewardCount;
    m_CountTex->SetText(TDLanguageTable::GetFormat(countFormat, TDLanguageTable::Get(EnumName(m_Type)), count));
    // The cash picture depends on the language. The others are named by the enum's number, Diamond
    // being PopRewardIcon_1, so reordering RewardType would mix up the icons.
    m_IconImg->SetSprite(isCash ? SpriteHandler::S()->GetSprite(SpriteHandler::kCashAtlas,
                                                                "cashtype_5_" + TDLanguageTable::Get("Title_Img"))
                                : FindSprite(Platform::Format("PopRewardIcon_{0}", static_cast<int>(m_Type)), true));
    m_IconImg->SetNativeSize();
    return true;
}

void PrizePopup::OnClose() {
    PopupAnimBasePanel::OnClose();
    // Runs on every close, whether or not the derived popup had asked for the banner.
    GameExtensions::HideBanner();
}

}  // namespace Tallowin::Game
