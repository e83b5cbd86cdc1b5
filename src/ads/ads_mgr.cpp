/*
 * Builds the ad system from configuration and tables and answers look-ups by name. Init registers
 * the adapters and has to come before InitAllAdData, because ad units find their adapter by
 * platform name. A display request names a placement, the placement names an interface, and the
 * interface does the showing. Banner and mix full-screen requests stop early in no-ads mode unless
 * they are forced.
 */
#include "ads/ads_mgr.h"

#include "ads/ad_adapter.h"
#include "ads/interfaces/ad_banner_interface.h"
#include "ads/interfaces/ad_mix_ad_interface.h"
#include "ads/mediation/splash.h"
#include "core/events/event_system.h"
#include "core/util/class_registry.h"
#include "platform/preferences.h"
#include "platform/text/utf8.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "sdk/mediation/mediation.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/config/sdk_config.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {
namespace {

/// A unit that is worth less is switched off.
constexpr int kLeastEcpm = -99999;

// Several types share a class, so the interface also receives the type number itself in
// InitAdInterface. Native ads have no class here and yield null.
std::unique_ptr<AdInterface> MakeInterface(int adType) {
    switch (adType) {
        case AdType::Banner: return std::make_unique<AdBannerInterface>();
        case AdType::Interstitial:
        case AdType::RewardedVideo:
        case AdType::AppWall: return std::make_unique<AdFullScreenInterface>();
        case AdType::SplashAD: return std::make_unique<AdInterface>();
        case AdType::MixView:
        case AdType::MixFullScreen: return std::make_unique<AdMixAdInterface>();
        default: return nullptr;
    }
}

std::unique_ptr<AdHandler> MakeHandler(IAdAdapter& adapter, int adType) {
    switch (adType) {
        case AdType::Banner: return adapter.CreateBannerHandler();
        case AdType::Interstitial: return adapter.CreateInterstitialHandler();
        case AdType::RewardedVideo: return adapter.CreateRewardVideoHandler();
        case AdType::NativeAD: return adapter.CreateNativeAdHandler();
        case AdType::SplashAD: return adapter.CreateSplashAdHandler();
        case AdType::AppWall: return adapter.CreateAppWallHandler();
        case AdType::MixView: return adapter.CreateMixViewHandler();
        case AdType::MixFullScreen: return adapter.CreateMixFullScreenHandler();
        default: return nullptr;
    }
}

// The comparison is strict: with a bound of 1, a remote 1 leaves the setting alone and a 2
// replaces it. On a reload, a value that fails the test keeps whatever was set before, including
// an earlier remote value.
template <class T>
void TakeIfAbove(T& setting, T remoteValue, T bound) {
    if (remoteValue > bound) setting = remoteValue;
}

}  // namespace

// Both are defined here because the header only declares Sdk::Ad, and the unique_ptr to it needs
// the complete type wherever it may be destroyed.
AdsMgr::AdsMgr() = default;
AdsMgr::~AdsMgr() = default;

void AdsMgr::Init() {
    if (std::exchange(m_IsInit, true)) return;
    // The stored flag is read before anything can be shown, so a player's no-ads mode holds from
    // the start of the run.
    m_IsNoAds = Platform::Preferences::GetInt(KEY_NO_ADS) > 0;
    InitSupportedAdapter(*SDKConfig::S());
    Log::i("Init[AdsMgr]");
}

void AdsMgr::InitSupportedAdapter(const SDKConfig& config) {
    if (!config.adsConfig.isEnable) return Log::w("Ads System Is Not Enable.");
    RegisterAdapter(config, config.adsConfig.taurusXAdAdsConfig);
}

bool AdsMgr::RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig) {
    if (!adapterConfig.isEnable) return false;
    const std::string_view className = adapterConfig.adapterClassName();
    // The class must already be in the registry under this exact name. A null instance means an
    // unknown class and gives a warning; an instance that is no ad adapter gives an error.
    const std::shared_ptr<Object> instance = ClassRegistry::Create(className);
    const auto adapter = std::dynamic_pointer_cast<IAdAdapter>(instance);
    if (!adapter) {
        instance ? Log::e("AdAdapter Create Failed:{0}", className) : Log::w("Not Support Ads:{0}", className);
        return false;
    }

    const std::string_view platform = adapter->adPlatform();
    if (adapter->InitWithConfig(sdkConfig, &adapterConfig)) {
        // The index is the map's size before the insertion, so the adapters are numbered 0, 1, 2
        // without gaps. adAdapters relies on that to place each one directly.
        adapter->SetPlatformIndex(platformCount());
        m_AdAdapterMap.emplace(platform, adapter);
        Log::i("Success Register AdAdapter:{0}", platform);
    } else {
        Log::w("Failed Register AdAdapter:{0}", platform);
    }
    return true;
}

// The order matters. The tuning and adapter data are in place before interfaces are built, and
// placements come last because their check looks up the interfaces they name.
void AdsMgr::InitAllAdData() {
    if (std::exchange(m_IsDataInit, true)) return;
    InitRemoteConfig();
    InitAdapterData();
    InitAdInterfaceMap();
    InitAdPlacementMap();
}

// No interface or placement is added here, so a new interface name in the tables waits for the
// next start. CreateAdHandler returns null for units already recorded, which keeps a reload from
// making second handlers.
void AdsMgr::ReInitAllAdData() {
    InitRemoteConfig();
    for (const auto& [name, adInterface] : m_AdInterfaceMap) adInterface->InitAdHandlerList();
}

void AdsMgr::InitRemoteConfig() {
    using Remote = TDRemoteConfigTable;
    TakeIfAbove(AdInterface::MAX_LOADING_AD_COUNT, Remote::QueryInt("ad_max_loading_count"), 0);
    TakeIfAbove(AdInterface::MAX_LOADED_AD_COUNT, Remote::QueryInt("ad_max_loaded_count"), 0);
    TakeIfAbove(AdInterface::FULLSCREEN_AD_LOAD_OFFSET, Remote::QueryFloat("ad_fullscreen_load_offset"), 1.f);
    TakeIfAbove(AdInterface::AD_FAILED_WAIT_DURATION, Remote::QueryInt("ad_failed_wait_duration"), 1);
    TakeIfAbove(AdInterface::AD_FAILED_ADD_OFFSET, Remote::QueryInt("ad_failed_wait_add_offset"), 1);
}

void AdsMgr::InitAdapterData() {
    for (IAdAdapter* adapter : adAdapters()) adapter->InitWithData();
}

void AdsMgr::InitAdInterfaceMap() {
    // The first row of a name decides the interface's class and type.
    for (const TDAdConfig* row : TDAdConfigTable::dataList()) {
        if (m_AdInterfaceMap.contains(row->adInterface)) continue;
        if (std::unique_ptr<AdInterface> adInterface = MakeInterface(row->adType)) {
            adInterface->InitAdInterface(row->adInterface, row->adType);
            m_AdInterfaceMap.emplace(row->adInterface, std::move(adInterface));
        } else {
            // A refused name stays out of the map, so each further row with that name is tried and
            // reported again. Type 3, a native ad, ends up here.
            DataAnalysisMgr::S()->CustomEvent("InterfaceInitFailed", std::to_string(row->adType));
        }
    }
}

void AdsMgr::InitAdPlacementMap() {
    for (const TDAdPlacement* row : TDAdPlacementTable::dataList()) {
        // For a repeated id the first row stays in force, and the check simply runs on it again.
        // The placement keeps a pointer to its row, so the table's rows must outlive it.
        m_AdPlacementMap.try_emplace(row->id, *row).first->second.CheckAdInterfaceValid();
    }
}

AdHandler* AdsMgr::CreateAdHandler(const TDAdConfig& data) {
    // A unit with an ecpm of exactly -99999 is still on; -100000 is off. Units refused here are
    // not recorded, so a later call can accept them once their row allows it.
    if (data.unitID.empty() || data.ecpm < kLeastEcpm) return nullptr;
    // The interface is part of the key, so one unit listed under two interfaces gets a handler for
    // each. Unit "u1" of type 2 under Reward0 on zasdk becomes "zasdk_2_u1_Reward0".
    const std::string key = fmt::format("{0}_{1}_{2}_{3}", data.adPlatform, data.adType, data.unitID, data.adInterface);
    if (m_AdHandlerMap.contains(key)) return nullptr;
    IAdAdapter* adapter = GetAdAdapter(data.adPlatform);
    // This return also leaves the map untouched, so the unit can still get its handler if the
    // adapter is registered later.
    if (!adapter) {
        Log::e("Not Find AdAdapter For Ad:{0}", data.id);
        return nullptr;
    }

    // The entry is stored even when the adapter returns null, which marks the unit as met and
    // stops further attempts. The map owns the handler; the caller gets a plain pointer.
    const std::unique_ptr<AdHandler>& handler = m_AdHandlerMap[key] = MakeHandler(*adapter, data.adType);
    if (handler) {
        handler->SetAdConfig(data);
        handler->BindAdapter(*adapter);
    }
    Log::i("AD-Init Handle:{0}", data.id);
    return handler.get();
}

void AdsMgr::PreloadAllAd() {
    using namespace AdType;
    // Types are started one after another in this order. Banner and splash interfaces are left
    // out.
    for (const int adType : {Interstitial, RewardedVideo, AppWall, MixView, MixFullScreen}) PreloadAdByType(adType);
}

void AdsMgr::PreloadAdByType(int adType) {
    for (const auto& [name, adInterface] : m_AdInterfaceMap) {
        if (adInterface->adType() == adType) adInterface->PreLoadAd();
    }
}

AdInterface* AdsMgr::GetAdInterface(std::string_view interfaceName) const {
    const auto found = m_AdInterfaceMap.find(interfaceName);
    return found != m_AdInterfaceMap.end() ? found->second.get() : nullptr;
}

AdPlacement* AdsMgr::GetAdPlacement(std::string_view adName) {
    const auto found = m_AdPlacementMap.find(adName);
    return found != m_AdPlacementMap.end() ? &found->second : nullptr;
}

AdInterface* AdsMgr::GetAdInterfaceByPlacementID(std::string_view placementID, int index) {
    const AdPlacement* placement = GetAdPlacement(placementID);
    // An empty first interface makes the whole placement invalid, even when the caller asks for
    // the second one.
    if (!placement || placement->data().adInterface0.empty()) {
        Log::e(placement ? "Invalid AdInterface For Ad:{0}" : "Not Find Placement:{0}", placementID);
        return nullptr;
    }
    const TDAdPlacement& row = placement->data();
    AdInterface* adInterface = GetAdInterface(index == 0 ? row.adInterface0 : row.adInterface1);
    if (!adInterface) Log::w("Not Find AdInterface For Ad:{0}", placementID);
    return adInterface;
}

IAdAdapter* AdsMgr::GetAdAdapter(std::string_view platformName) const {
    const auto found = m_AdAdapterMap.find(platformName);
    return found != m_AdAdapterMap.end() ? found->second.get() : nullptr;
}

std::vector<IAdAdapter*> AdsMgr::adAdapters() const {
    // The vector is sized first and filled by index, because the map iterates by platform name and
    // not in order of registration.
    std::vector<IAdAdapter*> adapters(m_AdAdapterMap.size());
    for (const auto& [platform, adapter] : m_AdAdapterMap) adapters[adapter->platformIndex()] = adapter.get();
    return adapters;
}

std::string AdsMgr::GetAfPlatformName(std::string_view key) const {
    // The key must match the registered name in its exact case; lower-casing happens only
    // afterwards, for the result.
    if (!m_AdAdapterMap.contains(key)) return {};
    const std::string name = Platform::ToLower(key);
    return name == "facebook" ? "fb" : name == "sarnip" ? "tarvo" : name;
}

void AdsMgr::ShowBannerAd(std::string_view placementID, AdSize size, AdPosition position, int x, int y, bool force) {
    if (m_IsNoAds && !force) return;
    AdInterface* banner = GetAdInterfaceByPlacementID(placementID);
    if (!banner) return;
    // Size, position and grid point are stored on the interface before ShowAd, so the display
    // starts with this call's values and not those of an earlier banner.
    banner->SetAdSize(size);
    banner->SetAdPosition(position);
    banner->SetAdCustomGrid({x, y});
    banner->ShowAd("");
}

void AdsMgr::SetBannerPosition(std::string_view placementID, AdPosition position, int x, int y) {
    AdInterface* banner = GetAdInterfaceByPlacementID(placementID);
    if (!banner) return;
    banner->SetAdPosition(position);
    banner->SetAdCustomGrid({x, y});
    // Storing the position alone does not reach a banner that is already up; this call passes it
    // on.
    banner->SyncAdPosition();
}

void AdsMgr::HideAdById(std::string_view placementID) {
    if (AdInterface* adInterface = GetAdInterfaceByPlacementID(placementID)) adInterface->HideAd();
}

void AdsMgr::HideAllAd() {
    for (const auto& [name, adInterface] : m_AdInterfaceMap) adInterface->HideAd();
}

void AdsMgr::ShowMixFullscreenAd(std::string_view placementID, bool force) {
    if (m_IsNoAds && !force) return;
    // An unknown placement skips the interval and goes on to the look-up below, which logs it and
    // returns null; the cast of null is null, so nothing is shown.
    if (AdPlacement* placement = GetAdPlacement(placementID)) {
        if (!placement->IsTimeShowAble()) return;
        placement->RecordShowTime();
    }
    if (auto* mix = dynamic_cast<AdMixAdInterface*>(GetAdInterfaceByPlacementID(placementID))) mix->ShowAd("");
}

void AdsMgr::ShowSpalshAD(std::string_view /*placementID*/) {
    Splash::InitSdk();
    // The member keeps the ad alive after this method returns; a second call replaces the earlier
    // object.
    m_SplashAd = Splash::Create("splash");
    if (!m_SplashAd) return;
    Splash::Show(*m_SplashAd);
    DataAnalysisMgr::S()->CustomEvent("ShowSplashAD");
}

void AdsMgr::ShowTestView() {
    UIMgr::S()->OpenPanel(SDKUI::AdTestPanel);
}

void AdsMgr::SetNoAdsMode(bool noAds) {
    // Setting the mode it already has writes nothing and sends no event.
    if (std::exchange(m_IsNoAds, noAds) == noAds) return;
    Platform::Preferences::SetInt(KEY_NO_ADS, noAds ? 1 : 0);
    if (noAds) HideAllAd();
    // Sent last, so listeners find the new mode already stored and, when it was switched on, the
    // ads told to hide.
    EventSystem::S()->Send(SDKEventID::OnNoAdModeChange);
}

}  // namespace Dorvi
