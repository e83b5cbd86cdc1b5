#pragma once

#include <deque>
#include <optional>

#include "engine/base/ref.h"
#include "platform/json.h"
#include "sdk/local/mediation/house_ad.h"

namespace Sdk {

class LocalMediation;

/// What the local ads of every format share: loading, and telling of events one a frame, in the order they happened.
/// Each call of the ad system is written to the journal with what it gave, as a network would receive it.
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
    /// The house ads are upright whatever is asked, as the screen is; the journal keeps what was asked.
    void SetOrientation(AdOrientation orientation) override { m_Orientation = orientation; }

protected:
    virtual void OnLoaded() {}
    /// Just before the listeners hear of an event.
    virtual void OnRaise(AdEvent) {}

    AdFormat format() const { return m_LineItem.adType; }
    /// Journals a call of the ad system, with the unit's id.
    void Request(std::string_view call, Platform::Json::Object params = {}) const;
    /// What a show hands over besides the scene: the layout, and what a subclass adds.
    virtual Platform::Json::Object ShowParams(std::string_view sceneId) const;
    void Raise(AdEvent event, AdError error = {});
    /// Takes over a fresh view and puts the next creative on it.
    void Present(HouseAd& view);
    void RemoveView();

    Engine::Ref<HouseAd> m_View;
    std::string m_SceneId;
    bool m_IsLoaded = false;

    /// A load of the SDK's own, which no call asked for.
    void StartLoad();

private:
    void FinishLoad();
    void RaiseNext();

    Engine::Ref<LocalMediation> m_Mediation;
    LineItem m_LineItem;
    NativeLayout m_Layout;
    std::optional<AdOrientation> m_Orientation;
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
    /// Only journals: the user closes a full-screen ad.
    void Hide() override { Request("hide"); }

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
    Platform::Json::Object ShowParams(std::string_view sceneId) const override;
    void OnLoaded() override;
    void Appear();

    AdAnchor m_Anchor = AdAnchor::Bottom;
    Engine::Vec2 m_Offset;
    Engine::Vec2 m_Size;
    double m_AppearedAt = 0;
    bool m_IsWanted = false;
};

}  // namespace Sdk
