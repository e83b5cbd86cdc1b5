#pragma once

#include <memory>
#include <set>

#include "core/base/mono_singleton.h"
#include "services/analytics/data_analysis_adapter.h"
#include "services/analytics/vendri_evt_define.h"
#include "ui/panels/panel_contract.h"

namespace Dorvi {

/// The analytics hub: every report of the application goes through it to the adapters, in the order of their
/// registration. Events pass the attribution adapter by unless their operation's name ends in "WithAppsflyer".
/// Whatever is sent before `InitSupplement` is silently lost.
class DataAnalysisMgr final : public TMonoSingleton<DataAnalysisMgr>,
                              public IDataAnalysisAdapter,
                              public IPanelEventLogger {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[SDK]/DataAnalysisMgr"};

    /// Works out the install day, starts listening to panels and focus, and schedules the launch events.
    void Init();
    /// Registers the adapters that the settings name.
    void InitSupplement();
    bool isAdapterInited() const { return m_IsAdapterInited; }

    /// Makes the adapter that the record names, unless it is switched off. A failure is logged.
    void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig);

    void CustomEvent(std::string_view eventID, const Value& label = {}) override;
    void CustomEventWithAppsflyer(std::string_view eventID, const Value& label = {});
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label = {},
                          const std::optional<TextMap>& dic = {}) override;
    void CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                          const std::optional<ValueMap>& dic) override;
    void CustomEventDic(std::string_view eventID, const TextMap& dic) override;
    void CustomEventDic(std::string_view eventID, const ValueMap& dic) override;
    void CustomEventDicWithAppsflyer(std::string_view eventID, const TextMap& dic);

    /// Once a run for each id and label.
    void CustomEventSingleton(std::string_view eventID, std::string_view label = {});
    /// Once an install for each id, whatever the label. The id is also the key of its flag in the preferences.
    void CustomEventLifeCircleSingle(std::string_view eventID, std::string_view label = {});
    /// Labels the event "LABEL_DAY" with the install day, which `max` caps at 30.
    void CustomEventWithDate(std::string_view eventID, std::string_view label = {}, bool max = false);
    /// The same, once a day for each id and label.
    void CustomEventDailySingle(std::string_view eventID, std::string_view label = {}, bool max = false);

    // These reach every adapter.
    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    void SetUserLevel(int level) override;
    void CustomEventDuration(std::string_view eventID, int64_t duration) override;
    void CustomEventMapValue(std::string_view key, std::string_view value) override;
    void CustomEventMapSend(std::string_view eventID) override;
    void CheckRemoteConfig() override;
    void AddIgnoreEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) override;
    void AddWhiteListEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) override;
    void OnApplicationFocus() override;

    void LogPanelOpen(const std::string& name, PanelEventLogType type) override;
    void LogPanelClose(const std::string& name, PanelEventLogType type) override;

    /// Sends the day-1 events when this is the UTC day after the first check.
    void CheckRetention(bool isPauseCheck);

    // The named events. A text that should be a number and is none is sent as 0.
    void VendriEvt_Guide(int guideId, std::string_view type);
    void VendriEvt_CheckIn(int day, std::string_view scene);
    void VendriEvt_SignUp(std::string_view type, int result, std::string_view description);
    void VendriEvt_CoinAquired(std::string_view type, double value, std::string_view source);
    void VendriEvt_CoinUsed(std::string_view type, double value);
    void VendriEvt_LevelUp(int value, std::string_view source);
    void VendriEvt_ToolAcquire(std::string_view type, std::string_view source, std::string_view value,
                               std::string_view amount);
    void VendriEvt_ToolUpdate(std::string_view type, std::string_view value);
    void VendriEvt_ToolUse(std::string_view type, std::string_view value, std::string_view source);
    void VendriEvt_ToolSold(std::string_view type, std::string_view value, std::string_view source);
    void VendriEvt_FinishGameMatch();
    void VendriEvt_StartPlay(std::string_view stageId);
    void VendriEvt_EndPlay(std::string_view stageId, GameResultType result, int time);
    void VendriEvt_Task(int taskId, GameResultType result, std::string_view des);
    void VendriEvt_ADRewardSceneShow(std::string_view scene, const Value& val);
    void VendriEvt_ADReward(std::string_view itemid, std::string_view rewardVal);
    void VendriEvt_PageView(std::string_view pageId);
    void VendriEvt_PageItemClick(std::string_view pageId, std::string_view description, PageClickType clickType,
                                 std::string_view target, std::string_view source);
    /// Also tells the attribution and embed SDKs who the user is.
    void VendriEvt_UserLogin(std::string_view userId, std::string_view type, CommonResultType resultType,
                             std::string_view des);
    void VendriEvt_UserLogout(std::string_view userId);
    void VendriEvt_OpenShare();
    void VendriEvt_StartShare();
    void VendriEvt_WithdrawSuccess(std::string_view withdrawId, double value);
    void VendriEvt_WithdrawFail(std::string_view withdrawId, std::string_view type, double cash, std::string_view msg);
    void VendriEvt_FirstGetCoin();
    void VendriEvt_AD_IMP(std::string_view adtype, float ecpm);
    /// 1 to 11, but for 3, which the back end keeps for itself.
    void CustomEvent_KeyBehavior(int keyIndex, const Value& label = {});
    void EmbedAbTestLog(std::string_view des, std::string_view ab);
    /// Reports, once an install, that the player has reached one of the marks of total play time.
    void OnAnalysisTimeTickForEvent(int minutes);

    /// The hub speaks the adapters' language but is never registered as one: the last two throw.
    std::string_view platform() const override { return {}; }
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    using Component::OnApplicationFocus;
    void OnApplicationQuit() override;

    void InitSupportedAdapter(const SDKConfig& config);
    template <class... Params, class... Given>
    void ToAll(void (IDataAnalysisAdapter::*operation)(Params...), const Given&... given);
    template <class Send>
    void ToAllButAttribution(Send send);

    void LogPanelEvent(const std::string& label, PanelEventLogType type);
    /// False when the flag was raised already.
    static bool RaiseFlag(std::string_view key);

    void InitDataAnalysisEnv();
    void OnFocusChanges(int key, const Args& args);
    void SendLaunchEvents(int tick);
    void RecordLogIn5Days(int days);
    void RecordLogOut7Days(int days);
    void RecordLog5In1Day(int counts);
    void RecordLogOnLineTimeDaily(int minutes);
    /// Stores today's install day under the key; true when it held an earlier day's.
    bool TurnDay(std::string_view key) const;

    static constexpr int m_AnalysisLifeFocusMinsList[] = {1, 2, 3, 5, 10, 20, 30, 60, 120};

    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
    std::set<std::string> m_SingleEventMap;
    int m_InstallDays = 0;
    /// As labels give the day; the second stops counting at 30.
    std::string m_InstallDaysString = "0";
    std::string m_InstallDaysStringMax = "0";
    bool m_IsAdapterInited = false;
};

}  // namespace Dorvi
