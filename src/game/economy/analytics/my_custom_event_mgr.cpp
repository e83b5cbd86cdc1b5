/*
 * Gives game happenings their event names and parameters and passes them to `DataAnalysisMgr`. All
 * methods end in `Send`, the three funnel steps by way of `SendFunnelStep`. Only entering the game
 * keeps state, a flag in the preferences that tells the first entry from later ones.
 */
#include "game/economy/analytics/my_custom_event_mgr.h"

#include "core/device/device_id.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/define.h"
#include "platform/preferences.h"
#include "platform/time/clock.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Tallowin::Game {
namespace {

// Doubles as the default for a missing key, so it must differ from the value stored after the
// first entry.
constexpr int kNeverEntered = -1;
constexpr int kHasEntered = 999;

void Send(std::string_view event, const ValueMap& params) {
    DataAnalysisMgr::S()->CustomEventDic(event, params);
}

// One helper for all three steps keeps their keys alike, so an offer can be followed from one
// event to the next.
void SendFunnelStep(std::string_view event, std::string_view id, float reward) {
    Send(event, {{"item_id", id}, {"reward", reward}});
}

}  // namespace

void MyCustomEventMgr::VendriEvt_EnterGame(UserType type) {
    ValueMap params{{"item_id", EnumName(type)}, {"udid", DeviceID::Get()}};
    if (Platform::Preferences::GetInt(Define::IsFirstEnterGame_KEY, kNeverEntered) == kNeverEntered) {
        params.Set("registertime", Platform::Clock::UtcNow().ToString());
        // From here on the key reads 999, so later entries go out without "registertime".
        Platform::Preferences::SetInt(Define::IsFirstEnterGame_KEY, kHasEntered);
    }
    Send("enter_game", params);
}

void MyCustomEventMgr::VendriEvt_ShowADSence(std::string_view id, float reward) {
    SendFunnelStep("w_adscene_show", id, reward);
}

void MyCustomEventMgr::VendriEvt_ClickAD(std::string_view id, float reward) {
    SendFunnelStep("w_adreward_click", id, reward);
}

void MyCustomEventMgr::VendriEvt_ADSuccess(std::string_view id, float reward) {
    SendFunnelStep("w_ad_reward", id, reward);
}

void MyCustomEventMgr::VendriEvt_ADShow(std::string_view type) {
    Send("ad_imp", {{"ad_type", type}});
}

void MyCustomEventMgr::VendriEvt_GetReward(std::string_view type, float reward, float amount, std::string_view source) {
    // The gain travels under "value", the same key that carries the amount spent in
    // `VendriEvt_UseReward`.
    Send("w_tool_acquired", {{"item_type", type}, {"value", reward}, {"amount", amount}, {"source", source}});
}

void MyCustomEventMgr::VendriEvt_UseReward(std::string_view type, float value, std::string_view source) {
    Send("w_tool_used", {{"item_type", type}, {"value", value}, {"source", source}});
}

void MyCustomEventMgr::VendriEvt_GameProcess(std::string_view type, int value) {
    Send("game_process", {{"item_type", type}, {"value", value}});
}

}  // namespace Tallowin::Game
