#pragma once

#include <deque>

#include "engine/base/ref.h"
#include "sdk/local/mediation/house_ad.h"

namespace Sdk {

class LocalMediation;

/// What the local ads of every format share: loading, and telling of events one a frame, in the order they happened.
class LocalAd : public Ad {
public:
    static constexpr float kLoadSeconds = 0.3f;
    /// From a failed load to the next try.
    static constexpr float kRetrySeconds = 30;

    LocalAd(LocalMediation& mediation, LineItem lineItem);
    ~LocalAd() override;

    void Load() override;
    bool isReady() const override { return m_IsLoaded; }

    void SetPosition(AdAnchor, Engine::Vec2) override {}
    void SetSize(Engine::Vec2) override {}
    void SetLayout(NativeLayout layout) override { m_Layout = std::move(layout); }
    /// The house ads are upright whatever is asked, as the screen is.
    void SetOrientation(AdOrientation) override {}

protected:
    virtual void OnLoaded() {}
    /// Just before the listeners hear of an event.
    virtual void OnRaise(AdEvent) {}

    AdFormat format() const { return m_LineItem.adType; }
    void Raise(AdEvent event, AdError error = {});
    /// Takes over a fresh view and puts the next creative on it.
    void Present(HouseAd& view);
    void RemoveView();

    Engine::Ref<HouseAd> m_View;
    std::string m_SceneId;
    bool m_IsLoaded = false;

private:
    void FinishLoad();
    void RaiseNext();

    Engine::Ref<LocalMediation> m_Mediation;
    LineItem m_LineItem;
    NativeLayout m_Layout;
    std::deque<AdEventArgs> m_PendingEvents;
    /// Owns the wait after a failure.
    Engine::Lifetime m_Retry;
    bool m_IsLoading = false;
};

/// A rewarded video, an interstitial, a mixed full-screen ad or a splash. Showing uses up what was loaded.
class LocalFullScreenAd final : public LocalAd {
public:
    using LocalAd::LocalAd;

    bool isReady() const override { return (m_IsLoaded || format() == AdFormat::Splash) && !m_View.Get(); }
    void Show(std::string_view sceneId) override;
    void Hide() override {}

private:
    void OnRaise(AdEvent event) override;
};

/// A banner or a mixed view, which stays where it is put until it is hidden.
class LocalViewAd final : public LocalAd {
public:
    using LocalAd::LocalAd;

    void Show(std::string_view sceneId) override;
    void Hide() override;
    void SetPosition(AdAnchor anchor, Engine::Vec2 offset) override;
    void SetSize(Engine::Vec2 size) override { m_Size = size; }

private:
    void OnLoaded() override;
    void Appear();

    AdAnchor m_Anchor = AdAnchor::Bottom;
    Engine::Vec2 m_Offset;
    Engine::Vec2 m_Size;
    double m_AppearedAt = 0;
    bool m_IsWanted = false;
};

}  // namespace Sdk
