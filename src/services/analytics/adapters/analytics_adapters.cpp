// The adapters differ in how their SDK starts and in where it expects an event's label and value. They stand in
// `Dorvi` itself because their settings name them by their full class names.

#include "services/analytics/adapters/analytics_adapters.h"

#include <algorithm>
#include <stdexcept>

#include "core/device/device_extensions.h"
#include "core/events/event_system.h"
#include "core/util/class_registry.h"
#include "sdk/attribution/attribution.h"
#include "sdk/social/social_network.h"
#include "services/analytics/adapters/embed_sdk_mgr.h"
#include "services/analytics/adapters/rangers_client.h"
#include "services/analytics/adapters/sdk_params.h"
#include "services/analytics/data_analysis_adapter.h"
#include "services/attribution/apps_flyer_instance.h"
#include "services/attribution/device_identity.h"
#include "services/config/sdk_config.h"
#include "services/startup/sdk_mgr.h"

namespace Dorvi {

namespace Define = DataAnalysisDefine;
using std::string_view;

/// An adapter whose settings are a `Config`. Unless it says otherwise, its SDK takes only texts: a map of values is
/// turned into one of texts first.
template <class Config>
class AnalyticsAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    using IDataAnalysisAdapter::CustomEventDic;
    using IDataAnalysisAdapter::CustomValueEvent;

    string_view platform() const final { return m_Platform; }
    // With `Priority::None` the score is 0 whatever the base class would answer; with `Configured`
    // the base class's score passes through.
    int GetPriorityScore() const final { return m_HasPriority ? AbstractSDKAdapter::GetPriorityScore() : 0; }

    // The converted map goes back through the virtual overload for texts, so an adapter that
    // overrides only that one receives both kinds of map. An adapter that can use typed values
    // overrides this overload as well and so skips the conversion.
    void CustomEventDic(string_view eventID, const ValueMap& dic) override { CustomEventDic(eventID, ToText(dic)); }
    void CustomValueEvent(string_view eventID, float value, string_view label,
                          const std::optional<ValueMap>& dic) override {
        // A missing map stays missing instead of becoming an empty one, because an override may
        // treat the two differently: `FirebaseDataAdapter` sends nothing without a map, but does
        // send an event for an empty one.
        CustomValueEvent(eventID, value, label, dic ? std::optional(ToText(*dic)) : std::nullopt);
    }

protected:
    enum class Priority { None, Configured };

    AnalyticsAdapter(string_view platform, Priority priority)
        : m_Platform(platform), m_HasPriority(priority == Priority::Configured) {}

    /// False when a setting that the SDK needs is missing.
    virtual bool Start() { return true; }

    // The cast is unchecked. It relies on `DoAdapterInit` having matched the type of the settings,
    // and on `m_AdapterConfig` being set before `Start` runs, since the overrides of `Start` read
    // their settings through here.
    const Config& config() const { return static_cast<const Config&>(*m_AdapterConfig); }

private:
    // Settings that are null or of another type make the `dynamic_cast` null, and then `Start` is
    // not called at all. The result is true only if the type fits and `Start` agrees.
    bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) final {
        return dynamic_cast<const Config*>(adapterConfig) && Start();
    }

    // A view, not a copy: the text given to the constructor must outlive the adapter. The string
    // literals that the adapters below pass do.
    string_view m_Platform;
    bool m_HasPriority;
};

/// The attribution SDK.
class AppsflyerDataAdapter final : public AnalyticsAdapter<AppsflyerConfig> {
public:
    AppsflyerDataAdapter() : AnalyticsAdapter("appsflyer", Priority::None) {}
    // The maps of values still go through `AnalyticsAdapter`, which turns them into texts for the overrides below.
    using AnalyticsAdapter::CustomEventDic;
    using AnalyticsAdapter::CustomValueEvent;

private:
    bool Start() override {
        // `EmbedSDKAdapter` may start this same instance with a key from its own settings, so a
        // change to how it is started concerns both adapters.
        AppsFlyerInstance::S()->StartSdk(config().appKey, config().isDebugMode);
        return true;
    }

    void CustomEvent(string_view eventID, const Value& label) override {
        CustomEventDic(eventID, LabelAs("description", label));
    }
    void CustomValueEvent(string_view eventID, float value, string_view label,
                          const std::optional<TextMap>& dic) override {
        // The caller's map comes second in the merge, so where both have a key its entry wins: a
        // "description" in `dic` replaces the one made from `label`. Without a map only the
        // revenue parameters are sent.
        CustomEventDic(eventID, Merged(RevenueParams(eventID, value, "description", label), dic.value_or(TextMap())));
    }
    // Plain events and events with a value end here too, so this is the one place where this
    // adapter hands events to the SDK.
    void CustomEventDic(string_view eventID, const TextMap& dic) override {
        Sdk::Attribution::S()->LogEvent(eventID, ToParams(dic));
    }

    void AddIgnoreEvent(string_view, std::span<const std::string>) override { RefuseEventList(); }
    void AddWhiteListEvent(string_view, std::span<const std::string>) override { RefuseEventList(); }
    // Both list calls throw, whatever adapter name or ids they are given, so a caller that offers
    // lists to several adapters must be ready for the exception.
    static void RefuseEventList() { throw std::logic_error("Event lists are not implemented for the attribution SDK"); }
};

/// The app events of the social network's SDK.
class FacebookDataAdapter final : public AnalyticsAdapter<FacebookDataConfig> {
public:
    FacebookDataAdapter() : AnalyticsAdapter("facebook", Priority::None) {}

private:
    static constexpr string_view kDescription = "fb_description";
    static constexpr string_view kLevel = "fb_level";

    bool Start() override {
        // Initialization is skipped if something else has already done it. Otherwise `Start`
        // reports success without waiting for the end, and `Send` drops what arrives in the
        // meantime rather than queueing it.
        if (!sdk().isInitialized()) sdk().Init(nullptr);
        return true;
    }

    void CustomEvent(string_view eventID, const Value& label) override {
        // An event that has no value of its own is logged with 1 as its value to sum.
        Send(eventID, 1, {}, LabelAs(kDescription, label));
    }
    void CustomValueEvent(string_view eventID, float value, string_view label,
                          const std::optional<TextMap>& dic) override {
        Send(eventID, value, label, dic.value_or(TextMap()));
    }
    // Overriding the overload for values as well keeps the conversion to texts in
    // `AnalyticsAdapter` out of the way, so numbers reach the SDK's parameters as numbers.
    void CustomValueEvent(string_view eventID, float value, string_view label,
                          const std::optional<ValueMap>& dic) override {
        Send(eventID, value, label, dic.value_or(ValueMap()));
    }
    void CustomEventDic(string_view eventID, const TextMap& dic) override { Send(eventID, 1, {}, dic); }
    void CustomEventDic(string_view eventID, const ValueMap& dic) override { Send(eventID, 1, {}, dic); }

    void LevelBegin(string_view levelID) override { SendLevel(Define::EVENTID_STARTLEVEL, {{kLevel, levelID}}); }
    void LevelComplate(string_view levelID) override { SendLevel(Define::EVENTID_OVERLEVEL, {{kLevel, levelID}}); }
    void LevelFailed(string_view levelID, string_view reason) override {
        SendLevel(Define::EVENTID_DYING, {{kLevel, levelID}, {kDescription, reason}});
    }

    // One body serves maps of texts and maps of values. The label goes in first and `dic` is
    // merged over it, so an entry of the caller's under `kDescription` wins: label "shop" with a
    // `dic` that says "gift" there sends "gift". An empty label adds no entry.
    template <class V>
    static void Send(string_view eventID, float value, string_view label, const EventParams<V>& dic) {
        if (!sdk().isInitialized()) return;
        EventParams<V> labelled;
        if (!label.empty()) labelled.Set(kDescription, std::string(label));
        sdk().LogAppEvent(eventID, value, ToParams(Merged(labelled, dic)));
    }
    static void SendLevel(string_view eventID, const ValueMap& dic) { sdk().LogAppEvent(eventID, 1, ToParams(dic)); }
    static Sdk::SocialNetwork& sdk() { return *Sdk::SocialNetwork::S(); }
};

/// The analytics of the remote-config service. It drops everything until that service's dependency check has passed.
class FirebaseDataAdapter final : public AnalyticsAdapter<FirebaseDataConfig> {
public:
    FirebaseDataAdapter() : AnalyticsAdapter("firebase", Priority::None) {}
    // The maps of values still go through `AnalyticsAdapter`, which turns them into texts for the overrides below.
    using AnalyticsAdapter::CustomEventDic;
    using AnalyticsAdapter::CustomValueEvent;

private:
    bool Start() override {
        // Nothing is sent from here: the adapter only signs up for the instance id and for the end
        // of the dependency check. `Start` therefore succeeds while `m_Init` is still false, and
        // events are dropped until `OnReady` has run.
        EventSystem::S()->Register(SDKEventID::OnInstanceIDGet, {this, &FirebaseDataAdapter::OnInstanceIDGet});
        SDKMgr::S()->RegisterFilebaseDepInitCB({this, &FirebaseDataAdapter::OnReady});
        return true;
    }

    void OnReady() {
        sdk().EnableCollection();
        ReportDeviceIdentity();
        // Set last, so that events pass only once collection is on and the device's identity has
        // been reported. If either step throws, the adapter stays closed.
        m_Init = true;
    }

    void OnInstanceIDGet(int, const Args& args) {
        try {
            // The first argument is the token. An empty argument list is ignored, and an exception
            // is logged here so that it does not travel back into the event system that made the
            // call.
            if (!args.empty()) sdk().SetUserProperty("message_token", args[0].ToString());
        } catch (const std::exception& error) {
            Log::e("InitWithConfig SDKEventID.OnInstanceIDGet{0}", error.what());
        }
    }

    void CustomEvent(string_view eventID, const Value& label) override { Send(eventID, {{"description", label}}); }
    // Only the map is sent; the value and the label are not passed on, and without a map there is
    // no event.
    void CustomValueEvent(string_view eventID, float, string_view, const std::optional<TextMap>& dic) override {
        if (dic) CustomEventDic(eventID, *dic);
    }
    void CustomEventDic(string_view eventID, const TextMap& dic) override {
        try {
            // The gate for everything that comes as a map, including what `Send` converts. Events
            // that arrive too early are dropped, not kept for later, and a failure in the SDK is
            // logged instead of reaching the game code that reported the event.
            if (m_Init) sdk().LogEvent(eventID, ToParams(dic));
        } catch (const std::exception& error) {
            Log::e("FirebaseCustomEventDic error{0}", error.what());
        }
    }

    void LevelBegin(string_view levelID) override { Send(Define::EVENTID_STARTLEVEL, {{"levelID", levelID}}); }
    void LevelComplate(string_view levelID) override { Send(Define::EVENTID_OVERLEVEL, {{"levelID", levelID}}); }
    void LevelFailed(string_view levelID, string_view reason) override {
        Send(Define::EVENTID_DYING, {{"levelID", levelID}, {"reason", reason}});
    }
    void SetUserLevel(int level) override {
        // Goes to the SDK directly because `Send` would turn the level into text, and here it has
        // to stay a number. That also bypasses the check in `CustomEventDic`, so `m_Init` is
        // tested again.
        if (m_Init) sdk().LogEvent("LevelUp", ToParams(ValueMap{{Sdk::CloudAnalytics::kLevelUpName, level}}));
    }

    // Passing through `CustomEventDic` gives the label and level events its check of `m_Init` and
    // its handling of exceptions.
    void Send(string_view eventID, const ValueMap& dic) { CustomEventDic(eventID, ToText(dic)); }
    static Sdk::CloudAnalytics& sdk() { return *Sdk::CloudAnalytics::S(); }

    bool m_Init = false;
};

/// The game-analytics SDK.
class GameAnalysisAdapter final : public AnalyticsAdapter<GameAnalysisConfig> {
public:
    GameAnalysisAdapter() : AnalyticsAdapter("gameanalysis", Priority::None) {}

private:
    using Progression = Sdk::GameAnalytics::Progression;

    bool Start() override {
        sdk().Initialize(config().setting);
        return true;
    }

    void CustomEvent(string_view eventID, const Value& label) override {
        // Only a label of kind `Float` is logged as a number. Any other becomes part of the
        // event's id: "shop" with the label "gem" is sent as "shop:gem", and with a label whose
        // text is empty as plain "shop". An integer label takes the text path too.
        if (label.kind() == Value::Kind::Float) return sdk().LogNumber(eventID, label.As<float>());
        const std::string text = label.ToString();
        sdk().LogEvent(text.empty() ? std::string(eventID) : fmt::format("{0}:{1}", eventID, text), {});
    }
    void CustomEventDic(string_view eventID, const ValueMap& dic) override { sdk().LogEvent(eventID, ToParams(dic)); }

    // Levels use the SDK's own progression calls instead of custom events, so the ids that other
    // adapters send for them do not appear here.
    void LevelBegin(string_view levelID) override { sdk().LogProgression(Progression::Start, levelID); }
    void LevelComplate(string_view levelID) override { sdk().LogProgression(Progression::Complete, levelID); }
    void LevelFailed(string_view levelID, string_view reason) override {
        sdk().LogProgression(Progression::Fail, levelID, reason);
    }

    static Sdk::GameAnalytics& sdk() { return *Sdk::GameAnalytics::S(); }
};

/// The data-platform SDK.
class RangersAdapter final : public AnalyticsAdapter<RangersConfig> {
public:
    RangersAdapter() : AnalyticsAdapter("rangers", Priority::Configured) {}

private:
    bool Start() override {
        // Without an app id the client is left alone, and the false makes `DoAdapterInit` fail as
        // well.
        if (config().appId.empty()) return false;
        // A channel in the settings takes precedence; an empty one falls back to the channel that
        // the device extensions report.
        client().InitConf(config().appId,
                          config().channel.empty() ? CustomExtensions::GetSDKChannel() : config().channel);
        return true;
    }

    void CustomEvent(string_view eventID, const Value& label) override {
        // A null label still sends one pair, "null" with "null", rather than an empty map. Any
        // other label keeps its type under "label".
        client().SendEvent(eventID, label.isNull() ? ValueMap{{"null", "null"}} : ValueMap{{"label", label}});
    }
    void CustomEventDic(string_view eventID, const TextMap& dic) override {
        // The client takes values only, so each text is wrapped as one. This is the reverse of the
        // conversion in `AnalyticsAdapter`.
        ValueMap values;
        for (const auto& [key, text] : dic) values.Set(key, text);
        client().SendEvent(eventID, values);
    }
    // Without this override a map of values would be turned into texts by `AnalyticsAdapter` and
    // then wrapped again above, and its numbers would arrive as texts.
    void CustomEventDic(string_view eventID, const ValueMap& dic) override { client().SendEvent(eventID, dic); }

    // Asked of the manager on each call and not stored, so the adapter uses whichever client the
    // manager holds at that moment.
    static IRangersClient& client() { return RangersClientMgr::S()->client(); }
};

/// The mobile-analytics SDK.
class TalkingDataAdapter final : public AnalyticsAdapter<TalkingDataConfig> {
public:
    TalkingDataAdapter() : AnalyticsAdapter("talkingData", Priority::Configured) {}

private:
    bool Start() override {
        Sdk::MobileAnalytics::S()->Start(config().appId, "GP");
        Sdk::MobileAnalytics::S()->EnableExceptionReports();
        return true;
    }

    void CustomEvent(string_view eventID, const Value& label) override {
        Sdk::MobileAnalytics::S()->TrackEvent(eventID, LabelText(label));
    }
    void CustomEventDic(string_view eventID, const TextMap& dic) override { Track(eventID, ToParams(dic)); }
    void CustomEventDic(string_view eventID, const ValueMap& dic) override { Track(eventID, ToParams(dic)); }

    // Both kinds of map are turned into `Sdk::Params` before they get here, values directly and
    // not by way of texts. A map leaves no label to report, so the call's label argument is the
    // fixed word "label".
    static void Track(string_view eventID, Sdk::Params params) {
        Sdk::MobileAnalytics::S()->TrackEvent(eventID, "label", std::move(params));
    }
};

/// The attribution-analytics SDK.
class TenjinDataAdapter final : public AnalyticsAdapter<TenjinConfig> {
public:
    TenjinDataAdapter() : AnalyticsAdapter("tenjinData", Priority::Configured) {}

private:
    bool Start() override {
        // An empty key means no connection and a failed start. `OnApplicationFocus` passes this
        // check as well, so it does nothing without a key.
        if (config().apiKey.empty()) return false;
        Sdk::AttributionAnalytics::S()->Connect(config().apiKey, config().deeplink);
        return true;
    }

    // Runs the whole start again, so the SDK connects anew with the same key and deep link. The
    // result is ignored, as the adapter's initialization is not repeated.
    void OnApplicationFocus() override { Start(); }
    void CustomEvent(string_view eventID, const Value& label) override {
        // Custom events are off unless the settings ask for them; the connection is made either
        // way.
        if (config().isCustomEvent) Sdk::AttributionAnalytics::S()->SendEvent(eventID, LabelText(label));
    }
};

/// The publisher's SDK, which may run the attribution SDK too.
class EmbedSDKAdapter final : public AnalyticsAdapter<EmbedSDKConfig> {
public:
    EmbedSDKAdapter() : AnalyticsAdapter("embed", Priority::Configured) {}
    // The maps of values still go through `AnalyticsAdapter`, which turns them into texts for the overrides below.
    using AnalyticsAdapter::CustomEventDic;

private:
    // Events that are kept from the publisher's SDK. Ids are compared whole, so one that merely
    // begins like an entry still passes.
    static constexpr string_view m_LstEmbedIgnore[] = {Define::W_AD_IMP,           Define::INTERSTITIAL_IPU,
                                                       Define::REWARD_VIDEO_IPU,   Define::MIXVIEW_VIDEO_IPU,
                                                       Define::AD_DISPLAY,         Define::REWARD_VIDEO_STATE,
                                                       Define::INTERSTITIAL_STATE, Define::IMPRESSION_VIDEO,
                                                       Define::IMPRESSION_MIXVIEW, Define::IMPRESSION_INTERSTITIAL,
                                                       Define::PANEL_EVENT,        Define::SINGLE_PANEL_EVENT,
                                                       Define::DOWNLOAD_APP};

    bool Start() override {
        // The attribution SDK is started first, and only if it is both enabled and has a key.
        // Enabled with an empty key, it is skipped and the publisher's SDK starts alone.
        if (config().enableAF && !config().afAppKey.empty()) {
            AppsFlyerInstance::S()->StartSdk(config().afAppKey, config().isDebugMode);
        }
        EmbedSDKMgr::S()->Init(config());
        return true;
    }

    void CustomEvent(string_view eventID, const Value& label) override {
        CustomEventDic(eventID, LabelAs("label", label));
    }
    // The value and the label win over a map of texts, but yield to a map of values.
    void CustomValueEvent(string_view eventID, float value, string_view label,
                          const std::optional<TextMap>& dic) override {
        // The order of the merge decides, as the later map wins. With the label "b" and a `dic`
        // that has "a" under "label", this overload sends "b" and the one for values below sends
        // "a".
        CustomEventDic(eventID, Merged(dic.value_or(TextMap()), RevenueParams(eventID, value, "label", label)));
    }
    void CustomValueEvent(string_view eventID, float value, string_view label,
                          const std::optional<ValueMap>& dic) override {
        // Converted here and not by `AnalyticsAdapter`, whose version would hand the map to the
        // overload above and so reverse which side wins.
        CustomEventDic(eventID,
                       Merged(RevenueParams(eventID, value, "label", label), ToText(dic.value_or(ValueMap()))));
    }
    void CustomEventDic(string_view eventID, const TextMap& dic) override {
        // Label events, value events and both kinds of map all come through this line, so the
        // ignore list needs checking only here.
        if (std::ranges::count(m_LstEmbedIgnore, eventID) == 0) Sdk::Embed::S()->LogEvent(eventID, ToParams(dic));
    }

    void AddIgnoreEvent(string_view adapterClassName, std::span<const std::string> eventIDs) override {
        // The list goes to the SDK, which keeps it apart from `m_LstEmbedIgnore`: ids in that
        // table are stopped before the SDK sees them, whatever the lists say.
        if (IsMeant(adapterClassName)) Sdk::Embed::S()->SetBlackList(eventIDs);
    }
    void AddWhiteListEvent(string_view adapterClassName, std::span<const std::string> eventIDs) override {
        if (IsMeant(adapterClassName)) Sdk::Embed::S()->SetWhiteList(eventIDs);
    }
    // A name matches if it occurs anywhere in the configured class name. If that were
    // "Dorvi.EmbedSDKAdapter", then "EmbedSDKAdapter" would be found at position 6 and match, but
    // a longer name would not. An empty name is found at 0 and matches too.
    bool IsMeant(string_view name) const { return config().adapterClassName().find(name) != string_view::npos; }
};

/// A channel without an SDK behind it: it accepts everything and sends nothing.
class TTEvtAdapter final : public AnalyticsAdapter<TTEvtConfig> {
public:
    // `Start` is not overridden, so the adapter comes up whenever its settings are a
    // `TTEvtConfig`.
    TTEvtAdapter() : AnalyticsAdapter("tea", Priority::Configured) {}
};

// Has to run before adapters are created from the class names in the settings. A new adapter needs
// a line here as well, or its name will not be found in the registry.
void RegisterAnalyticsAdapters() {
    ClassRegistry::Register<AppsflyerDataAdapter>();
    ClassRegistry::Register<FacebookDataAdapter>();
    ClassRegistry::Register<FirebaseDataAdapter>();
    ClassRegistry::Register<GameAnalysisAdapter>();
    ClassRegistry::Register<RangersAdapter>();
    ClassRegistry::Register<TalkingDataAdapter>();
    ClassRegistry::Register<TenjinDataAdapter>();
    ClassRegistry::Register<EmbedSDKAdapter>();
    ClassRegistry::Register<TTEvtAdapter>();
}

}  // namespace Dorvi
