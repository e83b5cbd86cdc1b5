// The events of the analytics hub whose names and parameters are fixed.

#include "core/base/log.h"
#include "core/util/helper.h"
#include "sdk/attribution/attribution.h"
#include "services/analytics/adapters/embed_sdk_mgr.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/config/sdk_config.h"

namespace Dorvi {

using namespace DataAnalysisDefine;
using Helper::String2Float;
using std::string_view;
using std::to_string;

// Like most events here, this one packs its arguments under fixed keys and leaves delivery to
// CustomEventDic. A ValueMap keeps each value's kind, so the id goes out as a number, not as text.
void DataAnalysisMgr::VendriEvt_Guide(int guideId, string_view type) {
    CustomEventDic(W_GUIDE, ValueMap{{"item_id", guideId}, {"type", type}});
}

void DataAnalysisMgr::VendriEvt_CheckIn(int day, string_view scene) {
    CustomEventDic(W_CHECK_IN, ValueMap{{"item_id", day}, {"source", scene}});
}

void DataAnalysisMgr::VendriEvt_SignUp(string_view type, int result, string_view description) {
    // The result is sent as text, "1" rather than 1. Dropping `to_string` would change the kind of
    // value that the adapters receive.
    CustomEventDic(W_SIGNUP, ValueMap{{"type", type}, {"result", to_string(result)}, {"description", description}});
}

void DataAnalysisMgr::VendriEvt_CoinAquired(string_view type, double value, string_view source) {
    // The amount stays a double, with no detour through text.
    CustomEventDic(W_COIN_ACQUIRED, ValueMap{{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::VendriEvt_CoinUsed(string_view type, double value) {
    CustomEventDic(W_COIN_USED, ValueMap{{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::VendriEvt_LevelUp(int value, string_view source) {
    // The new level travels as text under "item_id", unlike the guide step and check-in day, which
    // are numbers under the same key.
    CustomEventDic(W_LEVEL_UP, ValueMap{{"item_id", to_string(value)}, {"source", source}});
}

void DataAnalysisMgr::VendriEvt_ToolAcquire(string_view type, string_view source, string_view value,
                                            string_view amount) {
    // Both quantities arrive as text and leave as numbers, so "3.5" is sent as 3.5.
    CustomEventDic(
        W_TOOL_ACQUIRED,
        ValueMap{
            {"item_type", type}, {"value", String2Float(value)}, {"source", source}, {"amount", String2Float(amount)}});
}

void DataAnalysisMgr::VendriEvt_ToolUpdate(string_view type, string_view value) {
    // The value is passed on as the text it came in, as in VendriEvt_ToolSold.
    // VendriEvt_ToolAcquire and VendriEvt_ToolUse convert theirs, so "value" is not of one kind
    // across the tool events.
    CustomEventDic(W_TOOL_UPDATE, ValueMap{{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::VendriEvt_ToolUse(string_view type, string_view value, string_view source) {
    CustomEventDic(W_TOOL_USED, ValueMap{{"item_type", type}, {"value", String2Float(value)}, {"source", source}});
}

void DataAnalysisMgr::VendriEvt_ToolSold(string_view type, string_view value, string_view source) {
    CustomEventDic(W_TOOL_SOLD, ValueMap{{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::VendriEvt_FinishGameMatch() {
    CustomEvent(W_GAME_MATCH);
}

void DataAnalysisMgr::VendriEvt_StartPlay(string_view stageId) {
    CustomEventDic(W_START_PLAY, ValueMap{{"item_id", stageId}});
}

void DataAnalysisMgr::VendriEvt_EndPlay(string_view stageId, GameResultType result, int time) {
    // KeyText turns the result into its member's name, such as "success". Renaming a member of
    // GameResultType therefore changes the data that is sent.
    CustomEventDic(W_END_PLAY, ValueMap{{"item_id", stageId}, {"result", KeyText(result)}, {"time", time}});
}

void DataAnalysisMgr::VendriEvt_Task(int taskId, GameResultType result, string_view des) {
    CustomEventDic(W_TASK, ValueMap{{"item_id", to_string(taskId)}, {"result", KeyText(result)}, {"description", des}});
}

void DataAnalysisMgr::VendriEvt_ADRewardSceneShow(string_view scene, const Value& val) {
    // The reward keeps whatever kind the caller gave it, whereas VendriEvt_ADReward turns its text
    // into a number under the same key.
    CustomEventDic(W_ADSCENE_SHOW, ValueMap{{"item_id", scene}, {"reward", val}});
}

void DataAnalysisMgr::VendriEvt_ADReward(string_view itemid, string_view rewardVal) {
    CustomEventDic(W_AD_REWARD, ValueMap{{"item_id", itemid}, {"reward", String2Float(rewardVal)}});
}

void DataAnalysisMgr::VendriEvt_PageView(string_view pageId) {
    CustomEventDic(W_PAGE_VIEW, ValueMap{{"page", pageId}});
}

void DataAnalysisMgr::VendriEvt_PageItemClick(string_view pageId, string_view description, PageClickType clickType,
                                              string_view target, string_view source) {
    // The click type goes out as "to_func" or "to_page", so those member names are part of the
    // event's format.
    CustomEventDic(W_PAGE_CLICK, ValueMap{{"page", pageId},
                                          {"description", description},
                                          {"type", KeyText(clickType)},
                                          {"target", target},
                                          {"source", source}});
}

void DataAnalysisMgr::VendriEvt_UserLogin(string_view userId, string_view type, CommonResultType resultType,
                                          string_view des) {
    // The attribution SDK is given the user here only while `enableAF` is off in the embed SDK's
    // settings. The embed SDK is given the user in either case, and both steps come before the
    // login event.
    if (!SDKConfig::S()->dataAnalysisConfig.embedsdkConfig.enableAF) Sdk::Attribution::S()->SetCustomerUserId(userId);
    EmbedSDKMgr::S()->SetUserAppId(userId);
    // The number is the member's position: Fail is sent as "0" and Success as "1". Reordering
    // CommonResultType would change what is reported.
    const std::string result = to_string(static_cast<int>(resultType));
    CustomEventDic(W_LOG_IN, ValueMap{{"type", type}, {"description", des}, {"result", result}});
}

void DataAnalysisMgr::VendriEvt_UserLogout(string_view userId) {
    CustomEventDic(W_LOGOUT, ValueMap{{"item_id", userId}});
}

void DataAnalysisMgr::VendriEvt_OpenShare() {
    CustomEvent(W_SHARE_OPEN);
}

void DataAnalysisMgr::VendriEvt_StartShare() {
    CustomEvent(W_SHARE_START);
}

void DataAnalysisMgr::VendriEvt_WithdrawSuccess(string_view withdrawId, double value) {
    // The sum is sent as text in the format of Value::ToString, unlike the coin events, which send
    // the double itself.
    CustomEventDic(W_WITHDRAW, ValueMap{{"item_id", withdrawId}, {"value", Value(value).ToString()}});
}

void DataAnalysisMgr::VendriEvt_WithdrawFail(string_view withdrawId, string_view type, double, string_view msg) {
    CustomEventDic(W_WITHDRAW_FAIL, ValueMap{{"item_id", withdrawId}, {"type", type}, {"description", msg}});
}

void DataAnalysisMgr::VendriEvt_FirstGetCoin() {
    CustomEvent(W_FIRST_GET_COINS);
}

void DataAnalysisMgr::VendriEvt_AD_IMP(string_view adtype, float ecpm) {
    CustomEventDic("ad_imp", ValueMap{{"ad_type", adtype}, {"ecpm", ecpm}});
}

void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const Value& label) {
    constexpr int kReservedIndex = 3;
    // The position decides the event: index 1 takes the first entry and index 11 the last. The
    // third entry is never sent but must stay, or the later indexes would shift by one.
    constexpr string_view kEvents[] = {W_KEY_BEHAVIOR_1, W_KEY_BEHAVIOR_2,  W_KEY_BEHAVIOR_3, W_KEY_BEHAVIOR_4,
                                       W_KEY_BEHAVIOR_5, W_KEY_BEHAVIOR_6,  W_KEY_BEHAVIOR_7, W_KEY_BEHAVIOR_8,
                                       W_KEY_BEHAVIOR_9, W_KEY_BEHAVIOR_10, W_KEY_BEHAVIOR_11};
    // Checked before the range, because 3 lies within it and would otherwise be sent.
    if (keyIndex == kReservedIndex) return Log::e("关键事件3不允许上报，已被后台占用");
    // An index such as 0 or 12 is logged and sends nothing, which also keeps the array access
    // below within bounds.
    if (keyIndex < 1 || keyIndex > std::ssize(kEvents)) return Log::e("index错误，找不到对应的关键事件");
    CustomEvent(kEvents[keyIndex - 1], label);
}

void DataAnalysisMgr::EmbedAbTestLog(string_view des, string_view ab) {
    // TextMap entries hold std::string, to which a string_view converts only explicitly, hence the
    // two constructions.
    CustomEventDic("w_user_segment", TextMap{{"description", std::string(des)}, {"type", std::string(ab)}});
}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
    // Only an exact mark passes: 5 is reported, 4 and 6 are not. A caller whose count jumps from 4
    // to 6 misses the mark at 5.
    if (std::ranges::count(m_AnalysisLifeFocusMinsList, minutes) == 0) return;
    // The mark is part of the id, so each one has its own flag: reporting "life_time_minute_5"
    // does not hold back "life_time_minute_10".
    CustomEventLifeCircleSingle("life_time_minute_" + to_string(minutes));
}

}  // namespace Dorvi
