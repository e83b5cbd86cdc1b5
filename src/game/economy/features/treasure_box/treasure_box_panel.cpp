/*
 * Offers a box of diamonds for an ad, or without one when `TakeFreeBox` allows it. `rewardCount`
 * carries the state: 0 means there is no box, and any other value is the amount waiting. Opening
 * fills an empty box, the get button leads to `Pay` directly or through the ad's callback, and
 * `Pay` empties the box again. The save record limits how many boxes can be taken.
 */
#include "game/economy/features/treasure_box/treasure_box_panel.h"

#include <utility>

#include "ads/ad_calls.h"
#include "core/util/random_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/rewards/reward_mgr.h"
#include "platform/preferences.h"
#include "resources/language/language_table.h"
#include "services/attribution/apps_flyer_instance.h"

namespace Tallowin::Game {
namespace {

// The upper bound is left out of the draw, so a box holds 10000 to 19999 and can never match the 0
// that marks an empty one.
constexpr int kLeastDiamonds = 10000;
constexpr int kDiamondsBelow = 20000;
constexpr std::string_view kFreeBoxKey = "IsOpenedTreasureBoxPanel";

/// True once in an install, and only for the media source that is given a box without an ad.
bool TakeFreeBox() {
    // The source is checked first, so other installs never touch the stored flag.
    if (AppsFlyerInstance::GetMediaSource() != AppsFlyerInstance::kAdwordsSource) return false;
    if (Platform::Preferences::GetInt(kFreeBoxKey) != 0) return false;
    // Spent when the box is filled, not when it is taken.
    Platform::Preferences::SetInt(kFreeBoxKey, 1);
    return true;
}

}  // namespace

void TreasureBoxPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_GetBtn", m_GetBtn)("m_AdIcon", m_AdIcon);
    fields("m_RewardTex", m_RewardTex)("m_CountTex", m_CountTex)("m_TitleImg", m_TitleImg)("m_RewardImg", m_RewardImg);
}

void TreasureBoxPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &TreasureBoxPanel::OnClickClose);
    m_GetBtn->onClick.Add(this, &TreasureBoxPanel::OnClickGet);
}

void TreasureBoxPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    // A box that was closed without being taken keeps its amount and its free state. Filling it
    // again would lose a free box, as the flag is already spent.
    if (rewardCount == 0) FillBox();
    m_CountTex->SetText(TDLanguageTable::GetFormat("TreasureBoxPanel_cs01", PlayerInfoMgr::data()->TreasureBoxCount));
    MyCustomEventMgr::S()->VendriEvt_ShowADSence(EnumName(ADSence::Freereward), static_cast<float>(rewardCount));
    GameExtensions::ShowBanner();
    ShowTitle(*m_TitleImg, "Freereward_");
    SpriteHandler::S()->SetImageSprite(*m_RewardImg, "TreasureBoxTreasureBox", "rewardsimg_10");
}

void TreasureBoxPanel::OnClose() {
    GameExtensions::HideBanner();
}

void TreasureBoxPanel::FillBox() {
    rewardCount = RandomHelper::Range(kLeastDiamonds, kDiamondsBelow);
    m_RewardTex->SetText(TDLanguageTable::GetFormat("TreasureBoxPanel_cs02", rewardCount));
    m_isNeedWatchAd = !TakeFreeBox();
    m_AdIcon->SetActive(m_isNeedWatchAd);
}

void TreasureBoxPanel::OnClickGet() {
    if (PlayerInfoMgr::data()->TreasureBoxCount <= 0) {
        return ShowToast("float_show_msg_13");
    }
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Freereward), static_cast<float>(rewardCount));
    if (!m_isNeedWatchAd) return Pay();
    CustomExtensions::PlayAd("", {this, &TreasureBoxPanel::OnAdWatched});
}

void TreasureBoxPanel::OnAdWatched(bool) {
    Pay();
    // Set after `Pay`, which lowers the count shown here.
    m_CountTex->SetText(TDLanguageTable::GetFormat("TreasureBoxPanel_Left", PlayerInfoMgr::data()->TreasureBoxCount));
}

void TreasureBoxPanel::Pay() {
    // Takes the amount and empties the box in one step, so a repeated call finds 0 and pays
    // nothing. A box of 12000 is paid once, and the next opening fills a new one.
    const int diamonds = std::exchange(rewardCount, 0);
    if (diamonds == 0) return;
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::Freereward), static_cast<float>(diamonds));
    OnClickClose();
    RewardMgr::S()->ShowPopRewardPanel(RewardType::Diamond, std::to_string(diamonds), "TreasureBox");
    PlayerInfoMgr::data()->SubTreasureBoxCount();
}

}  // namespace Tallowin::Game
