/*
 * Brings up the managers, and later the arena and its panels. `LogoPanel` calls `InitGameLogicMgr`
 * as it opens, and `GameMgr` calls `InitGameplay` when the logo has finished, so the second stage
 * can count on the save record and pools of the first. `m_Loader` is set only in the second stage
 * and so also marks that play has begun.
 */
#include "game/boot_and_arena/boot/gameplay_mgr.h"

#include "core/events/event_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/boot/developer_keys.h"
#include "game/boot_and_arena/boot/table_module.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/effects/game_cam_mgr.h"
#include "game/boot_and_arena/pools/autumn_pool_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/remote_config/embed_ab_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/economy/skins/skin_select_panel.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "resources/audio/audio_mgr.h"
#include "resources/loading/res_loader.h"
#include "resources/tables/framework/const_table.h"
#include "services/attribution/apps_flyer_instance.h"
#include "services/attribution/install_referrer_mgr.h"
#include "services/config/sdk_config.h"
#include "services/rewards/rich_ox_mgr.h"
#include "ui/panels/parts/sound_button.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

GameplayMgr::GameplayMgr() = default;
// Defined here because the header only declares `PlayerInfoMgr`, and `unique_ptr` needs the
// complete type to delete it.
GameplayMgr::~GameplayMgr() = default;

void GameplayMgr::Bind(Fields& fields) {
    fields("m_EffectRoot", m_EffectRoot);
}

// Needs the tables loaded, because `InitAudio` takes the names of its sounds from the table
// "const".
void GameplayMgr::InitGameLogicMgr() {
    GamingRewardRemoteConfMgr::S()->Init();
    const KeyValueConfig& keyValues = SDKConfig::S()->keyValueConfig;
    EmbedABMgr::S()->Init(keyValues.url, keyValues.appName, "all");
    InitAudio();
    GameCamMgr::S()->AdjustCamSize();
    AutumnPoolMgr::S()->Init();
    EffectControl::S()->InitEffectControl();
    m_PlayInfoMgr = std::make_unique<PlayerInfoMgr>();
}

void GameplayMgr::InitGameplay() {
    m_Loader = ResLoader::Allocate("GameplayMgr");
    // Settled before the panels and the arena are made. An attribution that arrives later does not
    // change it; `OnAFStatusFetched` only repeats the skin offer.
    m_UserType = InstallReferrerMgr::S()->isNonOrganicUser() ? UserType::InOrganic : UserType::Organic;
    MyCustomEventMgr::S()->VendriEvt_EnterGame(m_UserType);
    EventSystem::S()->Register(SDKEventID::OnAFStatusFetched, {this, &GameplayMgr::OnAFStatusFetched});
    UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    RegisterVisitorIfNew();
    RewardMgr::S()->Init();
    UIMgr::S()->OpenPanel(UIID::GamingPanel);
    InitArena();
    OfferSkinSelect();
    BrazilpaymentCtl::S()->RigistBrazilianWalletCallBack();
}

void GameplayMgr::RegisterVisitorIfNew() {
    // A saved user whose record is still on its way must not be replaced.
    if (!RichOXMgr::S()->userInfo().id.empty() || !RichOXMgr::S()->savedUserId().empty()) return;
    RichOXMgr::S()->RegisterVisitor("test", [](const OXRespond<Sdk::UserInfo>& respond) {
        Log::i("user id ==> {0} user countrycode ==> {1}", respond.result.id, respond.result.countryCode);
    });
}

void GameplayMgr::OnAFStatusFetched(int, const Args&) {
    OfferSkinSelect();
}

// Called once when play starts and again when the attribution status arrives, since the media
// source may not be known at the first call. The saved key keeps the panel from being offered
// again once it is no longer 0.
void GameplayMgr::OfferSkinSelect() {
    if (AppsFlyerInstance::GetMediaSource() != AppsFlyerInstance::kAdwordsSource) return;
    if (Platform::Preferences::GetInt(SkinSelectPanel::kOpenedKey) == 0) UIMgr::S()->OpenPanel(UIID::SkinSelectPanel);
}

void GameplayMgr::OnUpdate() {
    // The arena's loader exists once play has started.
    if (!m_Loader) return;
    if (DeveloperKeys::WasPressed(Key::M)) UIMgr::S()->OpenPanel(UIID::CardsPanel);
    if (DeveloperKeys::WasPressed(Key::N)) PlayerInfoMgr::data()->AddMerge2048Count();
}

void GameplayMgr::InitArena() {
    // If the template cannot be loaded, the method ends before `BallMgr` is touched, and the rest
    // of `InitGameplay` still runs.
    const auto arena = m_Loader->LoadSync<Template>("GameAreaInSence");
    if (!arena) return;
    arena->Instantiate(m_EffectRoot);
    // Comes after the arena has been instantiated, because `BallMgr` is itself a component that a
    // template can hold.
    BallMgr::S()->Init();
}

void GameplayMgr::InitAudio() {
    const int music = AudioMgr::S()->PlayBg(TDConstTable::QueryString(ConstType::SOUND_MAINBGM));
    AudioMgr::S()->SetVolume(music, 1);
    SoundButton::SetDefaultClickSound(TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON));
}

}  // namespace Tallowin::Game
