#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_define.h"
#include "ads/ad_placement.h"
#include "ads/interfaces/ad_interface.h"
#include "core/base/singleton.h"

namespace Sdk {
class Ad;
}

namespace Dorvi {

class IAdAdapter;
class INativeAdHandler;
struct SDKAdapterConfig;
struct SDKConfig;

/// Owns the ad adapters, interfaces, handlers and placements. None of them is ever freed, so they point at each other
/// plainly. Until `InitAllAdData` every look-up finds nothing; what is missing is logged, never thrown.
class AdsMgr final : public TSingleton<AdsMgr> {
public:
    static constexpr std::string_view KEY_NO_ADS = "key_noads";

    AdsMgr();
    ~AdsMgr() override;

    /// Registers the adapters. Acts once.
    void Init();
    /// False when the adapter is switched off or cannot be made; true even if its SDK then fails to start.
    bool RegisterAdapter(const SDKConfig& sdkConfig, const SDKAdapterConfig& adapterConfig);
    /// Builds interfaces, handlers and placements from the tables. Acts once.
    void InitAllAdData();
    /// Reads the tuning again, and gives the interfaces that exist their new units. Known units keep their old rows.
    void ReInitAllAdData();

    /// Starts the waterfalls. Banners load when they are shown.
    void PreloadAllAd();
    void PreloadAdByType(int adType);

    AdInterface* GetAdInterface(std::string_view interfaceName) const;
    AdInterface* GetInterfaceByName(std::string_view interfaceName) const { return GetAdInterface(interfaceName); }
    AdPlacement* GetAdPlacement(std::string_view adName);
    /// The placement's first interface for index 0, and its second for any other.
    AdInterface* GetAdInterfaceByPlacementID(std::string_view placementID, int index = 0);
    IAdAdapter* GetAdAdapter(std::string_view platformName) const;
    /// In the order of their `platformIndex`.
    std::vector<IAdAdapter*> adAdapters() const;
    int platformCount() const { return static_cast<int>(m_AdAdapterMap.size()); }
    /// The name under which attribution knows a registered platform; empty for any other.
    std::string GetAfPlatformName(std::string_view key) const;
    /// No adapter serves native ads.
    INativeAdHandler* GetNativeAdHandler(std::string_view /*id*/) const { return nullptr; }

    /// Null for a unit that is switched off, that was met before, or that its adapter cannot serve.
    AdHandler* CreateAdHandler(const TDAdConfig& data);

    /// `x` and `y` count for `AdPosition::CustomDefine`. `force` overrides no-ads mode.
    void ShowBannerAd(std::string_view placementID, AdSize size, AdPosition position, int x = 0, int y = 0,
                      bool force = false);
    void SetBannerPosition(std::string_view placementID, AdPosition position, int x, int y);
    void HideBannerAd(std::string_view placementID) { HideAdById(placementID); }
    void HideAdById(std::string_view placementID);
    void HideAllAd();
    void ShowMixFullscreenAd(std::string_view placementID, bool force = false);
    /// Shows the unit that the mediation SDK's own configuration calls "splash", whatever the placement.
    void ShowSpalshAD(std::string_view placementID);
    void ShowTestView();

    /// Suppresses every ad that is not forced. It lasts across runs.
    bool isNoAdsMode() const { return m_IsNoAds; }
    void SetNoAdsMode(bool noAds);

    /// Set whenever a full-screen display starts, for a game that wants to tell an ad's pause from the player's.
    bool IsAdPause() const { return m_IsAdPause; }
    void SetAdPause(bool paused) { m_IsAdPause = paused; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void InitSupportedAdapter(const SDKConfig& config);
    static void InitRemoteConfig();
    void InitAdapterData();
    void InitAdInterfaceMap();
    void InitAdPlacementMap();

    bool m_IsNoAds = false;
    bool m_IsInit = false;
    bool m_IsDataInit = false;
    bool m_IsAdPause = false;
    ByName<std::shared_ptr<IAdAdapter>> m_AdAdapterMap;
    ByName<std::unique_ptr<AdInterface>> m_AdInterfaceMap;
    ByName<AdPlacement> m_AdPlacementMap;
    /// Every unit ever met, with null for one that got no handler.
    ByName<std::unique_ptr<AdHandler>> m_AdHandlerMap;
    std::unique_ptr<Sdk::Ad> m_SplashAd;
};

}  // namespace Dorvi
