#pragma once

#include <memory>

#include "ads/interfaces/ad_interface.h"
#include "resources/tables/framework/ad_config_table.h"
#include "sdk/mediation/mediation.h"

namespace Dorvi {

/// What every handler of the mediation SDK has: one ad object of its format, made at the first load, whose events lead
/// to the handler's entries. Beyond loaded, failed and shown, only the events in `Forwarded` do.
template <class Base, Sdk::AdFormat Format, Sdk::AdEvent... Forwarded>
class TaurusXAdHandler : public Base {
public:
    bool isAdReady() const override { return m_Ad && m_Ad->isReady(); }

protected:
    /// Sets up a new ad object before its first load.
    virtual void Configure(Sdk::Ad&) {}

    /// Asks for a load even if the object has an ad, or is loading one.
    bool LoadAgain() {
        if (!m_Ad) {
            m_Ad = Sdk::Mediation::S()->CreateAd(Format, this->adConfig().unitID);
            m_Ad->onEvent.Add(this, &TaurusXAdHandler::OnSdkEvent);
            Configure(*m_Ad);
        }
        m_Ad->Load();
        return true;
    }

    /// Only the first load has to be asked for: from then on the object reloads by itself.
    bool DoPreLoadAd() override { return m_Ad || LoadAgain(); }

    bool DoShowAd() override {
        constexpr bool kHasScenes = Format != Sdk::AdFormat::Banner && Format != Sdk::AdFormat::MixFullScreen;
        if (m_Ad) m_Ad->Show(kHasScenes ? this->m_AdInterface->adSceneId() : "");
        return m_Ad != nullptr;
    }

    virtual void OnSdkEvent(const Sdk::AdEventArgs& args) {
        using enum Sdk::AdEvent;
        if (args.event == Loaded) return this->HandleOnAdLoaded();
        if (args.event == Shown) return this->HandleOnAdOpened();
        if (args.event == FailedToLoad) {
            const bool isVideo = Format == Sdk::AdFormat::RewardedVideo;
            return this->HandleOnAdFailedToLoad(isVideo ? args.error.ToString() : args.error.message);
        }
        if (((args.event != Forwarded) && ...)) return;
        if (args.event == Clicked) this->HandleOnAdClick();
        if (args.event == Closed) this->HandleOnAdClosed();
        if (args.event == VideoCompleted || args.event == Rewarded) this->HandleOnAdRewarded();
    }

    std::unique_ptr<Sdk::Ad> m_Ad;
};

}  // namespace Dorvi
