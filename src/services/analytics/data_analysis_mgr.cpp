/*
 * Spreads one analytics call over the adapters of the SDKs that are enabled. InitSupplement builds
 * the list of adapters, and the sending methods walk it in the order of registration; with
 * analytics disabled it stays empty and a send reaches no SDK. Custom events normally pass by the
 * attribution adapter, while the WithAppsflyer variants and the level, duration and map calls
 * include it. The variants that limit repeats first consult a set in memory or the preferences and
 * then use the ordinary sending. Panel events take the same routes, chosen by their log type.
 */
#include "services/analytics/data_analysis_mgr.h"

#include <stdexcept>

#include "core/base/log.h"
#include "core/time/timer.h"
#include "core/util/class_registry.h"
#include "platform/preferences.h"
#include "services/analytics/data_analysis_define.h"
#include "services/config/sdk_config.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;

// Has to match what the adapter's platform() returns, letter for letter. Otherwise that adapter
// would receive the ordinary custom events too.
constexpr std::string_view kAttributionPlatform = "appsflyer";
constexpr float kRetentionCheckDelay = 5;

// "SinglePanelEvent" and "Shop_open" become "SinglePanelEventShop_open". Daily events store their
// day under such a key, so changing its form would let them be sent again on the same day.
std::string KeyOf(std::string_view eventID, std::string_view label) {
    return std::string(eventID).append(label);
}

// Adapters take a null value as "no label", so an empty text is turned into one here.
Value LabelOrNone(std::string_view label) {
    return label.empty() ? Value() : Value(label);
}

}  // namespace

void DataAnalysisMgr::Init() {
    UIMgr::S()->SetPanelEventLogger(this);
    InitDataAnalysisEnv();
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitSupplement() {
    InitSupportedAdapter(*SDKConfig::S());
    // The flag says that registration has been attempted, not that an adapter exists: it is also
    // set when analytics is disabled.
    m_IsAdapterInited = true;
    Timer::S()->Post2Really({this, [this](int) { CheckRetention(false); }}, kRetentionCheckDelay);
}

void DataAnalysisMgr::InitSupportedAdapter(const SDKConfig& config) {
    // Emptying the list first keeps a repeated call from registering an SDK twice, which would
    // double its events.
    m_Adapters.clear();
    const DataAnalysisConfig& all = config.dataAnalysisConfig;
    if (!all.isEnable) return Log::w("DataAnalysis System Is Not Enable.");

    // With enableAF set for the embed SDK, the separate appsflyer adapter is not registered, even
    // if its own settings enable it.
    if (!all.embedsdkConfig.enableAF) RegisterAdapter(config, all.appsflyerConfig);
    const SDKAdapterConfig* const others[] = {&all.facebookConfig, &all.talkingDataConfig, &all.tenjinConfig,
                                              &all.rangersConfig,  &all.embedsdkConfig,    &all.gaConfig,
                                              &all.firebaseConfig};
    for (const SDKAdapterConfig* adapterConfig : others) RegisterAdapter(config, *adapterConfig);
}

// A failure ends the registration of this one adapter, and the caller goes on with the next. The
// adapter joins the list last, after InitWithConfig has succeeded, so events do not reach one that
// failed to start.
void DataAnalysisMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return;
    const std::string_view name = adapterConfig.adapterClassName();
    if (!ClassRegistry::Contains(name)) return Log::w("Not Support DataAnalysis:{0}", name);

    auto adapter = CustomExtensions::CreateHandler<IDataAnalysisAdapter>(name);
    if (!adapter) return Log::e("DataAnalysis Adapter Create Failed:{0}", name);
    if (!adapter->InitWithConfig(config, &adapterConfig))
        return Log::w("Failed Register DataAnalysisAdapter:{0}", name);

    m_Adapters.push_back(std::move(adapter));
    Log::i("Success Register DataAnalysisAdapter:{0}", name);
}

// Calls one member function on the adapters in turn; through the pointer, the override of each
// adapter runs. The arguments are passed as const references and not forwarded, because the same
// values must still be intact for the next adapter.
template <class... Params, class... Given>
void DataAnalysisMgr::ToAll(void (IDataAnalysisAdapter::*operation)(Params...), const Given&... given) {
    for (const auto& adapter : m_Adapters) (*adapter.*operation)(given...);
}

// Takes a callable instead of a member pointer, so that overloaded operations such as
// CustomValueEvent are resolved by the arguments inside the lambda.
template <class Send>
void DataAnalysisMgr::ToAllButAttribution(Send send) {
    for (const auto& adapter : m_Adapters) {
        if (adapter->platform() != kAttributionPlatform) send(*adapter);
    }
}

void DataAnalysisMgr::CustomEvent(std::string_view eventID, const Value& label) {
    ToAllButAttribution([&](auto& adapter) { adapter.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomEventWithAppsflyer(std::string_view eventID, const Value& label) {
    ToAll(&IDataAnalysisAdapter::CustomEvent, eventID, label);
}

void DataAnalysisMgr::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                       const std::optional<TextMap>& dic) {
    ToAllButAttribution([&](auto& adapter) { adapter.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                       const std::optional<ValueMap>& dic) {
    ToAllButAttribution([&](auto& adapter) { adapter.CustomValueEvent(eventID, value, label, dic); });
}

void DataAnalysisMgr::CustomEventDic(std::string_view eventID, const TextMap& dic) {
    ToAllButAttribution([&](auto& adapter) { adapter.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDic(std::string_view eventID, const ValueMap& dic) {
    ToAllButAttribution([&](auto& adapter) { adapter.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDicWithAppsflyer(std::string_view eventID, const TextMap& dic) {
    // A direct loop, because CustomEventDic is overloaded and ToAll could not deduce which of the
    // two its address means.
    for (const auto& adapter : m_Adapters) adapter->CustomEventDic(eventID, dic);
}

void DataAnalysisMgr::CustomEventSingleton(std::string_view eventID, std::string_view label) {
    // insert reports true just for a new key, so the check and the marking are one step. The set
    // is in memory and this method stores nothing, so a new run can send the pair again.
    if (m_SingleEventMap.insert(KeyOf(eventID, label)).second) CustomEvent(eventID, LabelOrNone(label));
}

void DataAnalysisMgr::CustomEventLifeCircleSingle(std::string_view eventID, std::string_view label) {
    // The flag is kept under the event ID alone: after one send, the same ID with another label is
    // not sent either. The test for an empty ID comes first, so no flag is raised under an empty
    // key.
    if (!eventID.empty() && RaiseFlag(eventID)) CustomEvent(eventID, LabelOrNone(label));
}

// With the label "win" and a day string of "3" the event carries "win_3", and without a label just
// "3".
void DataAnalysisMgr::CustomEventWithDate(std::string_view eventID, std::string_view label, bool max) {
    const std::string& day = max ? m_InstallDaysStringMax : m_InstallDaysString;
    CustomEvent(eventID, label.empty() ? day : fmt::format("{0}_{1}", label, day));
}

void DataAnalysisMgr::CustomEventDailySingle(std::string_view eventID, std::string_view label, bool max) {
    const std::string key = KeyOf(eventID, label);
    // The fallback -1 marks a key that was never stored; with 0, an event on install day 0 would
    // look as if it had been sent. The key does not contain max, so calls that differ only in max
    // share one send a day.
    if (Preferences::GetInt(key, -1) == m_InstallDays) return;
    Preferences::SetInt(key, m_InstallDays);
    Preferences::Save();
    CustomEventWithDate(eventID, label, max);
}

// True for the call that raises the flag and false from then on. A stored value of 0 or less
// counts as not raised.
bool DataAnalysisMgr::RaiseFlag(std::string_view key) {
    if (Preferences::GetInt(key) > 0) return false;
    Preferences::SetInt(key, 1);
    return true;
}

void DataAnalysisMgr::LevelBegin(std::string_view levelID) {
    ToAll(&IDataAnalysisAdapter::LevelBegin, levelID);
}

void DataAnalysisMgr::LevelComplate(std::string_view levelID) {
    ToAll(&IDataAnalysisAdapter::LevelComplate, levelID);
}

void DataAnalysisMgr::LevelFailed(std::string_view levelID, std::string_view reason) {
    ToAll(&IDataAnalysisAdapter::LevelFailed, levelID, reason);
}

void DataAnalysisMgr::SetUserLevel(int level) {
    ToAll(&IDataAnalysisAdapter::SetUserLevel, level);
}

void DataAnalysisMgr::CustomEventDuration(std::string_view eventID, int64_t duration) {
    ToAll(&IDataAnalysisAdapter::CustomEventDuration, eventID, duration);
}

void DataAnalysisMgr::CustomEventMapValue(std::string_view key, std::string_view value) {
    ToAll(&IDataAnalysisAdapter::CustomEventMapValue, key, value);
}

void DataAnalysisMgr::CustomEventMapSend(std::string_view eventID) {
    ToAll(&IDataAnalysisAdapter::CustomEventMapSend, eventID);
}

void DataAnalysisMgr::CheckRemoteConfig() {
    ToAll(&IDataAnalysisAdapter::CheckRemoteConfig);
}

void DataAnalysisMgr::AddIgnoreEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) {
    ToAll(&IDataAnalysisAdapter::AddIgnoreEvent, adapterClassName, eventIDs);
}

void DataAnalysisMgr::AddWhiteListEvent(std::string_view adapterClassName, std::span<const std::string> eventIDs) {
    ToAll(&IDataAnalysisAdapter::AddWhiteListEvent, adapterClassName, eventIDs);
}

void DataAnalysisMgr::OnApplicationFocus() {
    ToAll(&IDataAnalysisAdapter::OnApplicationFocus);
}

void DataAnalysisMgr::OnApplicationQuit() {
    if (!isApplicationQuit()) ToAll(&IDataAnalysisAdapter::OnApplicationQuit);
}

// A panel named "Shop" is reported as a page view under its bare name, whatever the type, and then
// as "Shop_open" by the rules of the type. Closing sends no page view.
void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType type) {
    VendriEvt_PageView(name);
    LogPanelEvent(name + "_open", type);
}

void DataAnalysisMgr::LogPanelClose(const std::string& name, PanelEventLogType type) {
    LogPanelEvent(name + "_close", type);
}

// The tests are not exclusive, because Mix has to pass two of them: opened three times, a panel
// gives one SINGLE_PANEL_EVENT and three PANEL_EVENTs. For LifeCircleSingle the label itself
// becomes the event ID, so its flag is kept for each panel and action. A type that matches no test
// sends nothing.
void DataAnalysisMgr::LogPanelEvent(const std::string& label, PanelEventLogType type) {
    using enum PanelEventLogType;
    if (type == LifeCircleSingle) CustomEventLifeCircleSingle(label);
    if (type == Single || type == Mix) CustomEventSingleton(DataAnalysisDefine::SINGLE_PANEL_EVENT, label);
    if (type == Repeat || type == Mix) CustomEvent(DataAnalysisDefine::PANEL_EVENT, label);
}

int DataAnalysisMgr::GetPriorityScore() const {
    throw std::logic_error("A priority is not implemented for the analytics hub");
}

bool DataAnalysisMgr::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) {
    throw std::logic_error("Adapter settings are not implemented for the analytics hub");
}

}  // namespace Dorvi
