#pragma once

#include <memory>
#include <string_view>

#include "ads/handlers/ad_handler.h"
#include "services/startup/sdk_adapter.h"

namespace Dorvi {

/// What the ad manager asks of one ad platform. A creator gives null for a kind of ad that the platform lacks.
class IAdAdapter : public virtual ISDKAdapter {
public:
    using HandlerPtr = std::unique_ptr<AdHandler>;

    virtual std::string_view adPlatform() const = 0;
    /// Added to the value of each of its units.
    virtual int adPlatformScore() const = 0;
    /// Its place among the registered adapters.
    virtual int platformIndex() const = 0;
    virtual void SetPlatformIndex(int index) = 0;

    virtual HandlerPtr CreateBannerHandler() = 0;
    virtual HandlerPtr CreateInterstitialHandler() = 0;
    virtual HandlerPtr CreateRewardVideoHandler() = 0;
    virtual HandlerPtr CreateNativeAdHandler() = 0;
    virtual HandlerPtr CreateAppWallHandler() = 0;
    virtual HandlerPtr CreateSplashAdHandler() = 0;
    virtual HandlerPtr CreateMixViewHandler() = 0;
    virtual HandlerPtr CreateMixFullScreenHandler() = 0;

    /// Once the tables are loaded, before any handler is asked for.
    virtual void InitWithData() = 0;
};

/// An adapter without any kind of ad.
class AbstractAdsAdapter : public AbstractSDKAdapter, public IAdAdapter {
public:
    std::string_view adPlatform() const override { return {}; }
    int adPlatformScore() const override { return 0; }
    int platformIndex() const override { return m_PlatformIndex; }
    void SetPlatformIndex(int index) override { m_PlatformIndex = index; }

    HandlerPtr CreateBannerHandler() override { return nullptr; }
    HandlerPtr CreateInterstitialHandler() override { return nullptr; }
    HandlerPtr CreateRewardVideoHandler() override { return nullptr; }
    HandlerPtr CreateNativeAdHandler() override { return nullptr; }
    HandlerPtr CreateAppWallHandler() override { return nullptr; }
    HandlerPtr CreateSplashAdHandler() override { return nullptr; }
    HandlerPtr CreateMixViewHandler() override { return nullptr; }
    HandlerPtr CreateMixFullScreenHandler() override { return nullptr; }

    void InitWithData() override {}

private:
    int m_PlatformIndex = 0;
};

}  // namespace Dorvi
