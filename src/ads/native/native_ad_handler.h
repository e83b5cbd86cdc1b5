#pragma once

#include <memory>
#include <string>

#include "ads/ad_define.h"
#include "core/engine_names.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Dorvi {

/// The labels of an ad's analytics events.
namespace ADLabelDefine {

inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view REWARD = "reward";
inline constexpr std::string_view ABANDON = "abandon";
inline constexpr std::string_view SHOW = "show";
inline constexpr std::string_view IMPRESSION = "impression";
inline constexpr std::string_view LOAD_SUCCESS = "load_success";
inline constexpr std::string_view LOAD_FAILED = "load_failed";
inline constexpr std::string_view LOAD_REQUEST = "load_request";
inline constexpr std::string_view INIT = "init";

}  // namespace ADLabelDefine

/// The texts and pictures of one native ad, which the game lays out itself. They arrive one by one.
class INativeAdHandler {
public:
    /// What a view wants to hear of.
    struct LoadCallbacks {
        Action onText;
        Action onIcon;
        Action onCover;
    };

    virtual ~INativeAdHandler() = default;

    virtual const std::string& adName() const = 0;
    virtual AdState adState() const = 0;
    virtual std::string adTitle() const = 0;
    virtual std::string socialContext() const = 0;
    virtual std::string callToAction() const = 0;
    virtual std::shared_ptr<Sprite> iconSprite() const = 0;
    virtual std::shared_ptr<Sprite> coverImage() const = 0;

    virtual void LoadAd() = 0;
    virtual void Bind(const LoadCallbacks& callbacks) = 0;
    virtual void UnBind(const LoadCallbacks& callbacks) = 0;
    /// Tells the ad network what shows the ad and what takes its clicks.
    virtual void RegisterForImpression(Node& view, Button& action) = 0;
};

/// The base of an adapter's native handlers: an empty ad, and the bookkeeping of a load.
class NativeAdHandler : public Component, public INativeAdHandler {
public:
    const std::string& adName() const override { return m_AdName; }
    AdState adState() const override { return m_AdState; }
    std::string adTitle() const override { return {}; }
    std::string socialContext() const override { return {}; }
    std::string callToAction() const override { return {}; }
    std::shared_ptr<Sprite> iconSprite() const override { return nullptr; }
    std::shared_ptr<Sprite> coverImage() const override { return nullptr; }
    /// How many views are bound.
    int refCount() const { return m_RefCount; }

    void LoadAd() override;
    void Bind(const LoadCallbacks& callbacks) override;
    void UnBind(const LoadCallbacks& callbacks) override;
    void RegisterForImpression(Node&, Button&) override {}

    void Bind(Fields& fields) override;

protected:
    /// Lets go of the last ad.
    virtual void CleanAd() {}
    /// Asks the network for `m_AdUnitID`, and answers through the three steps below.
    virtual void InnerLoadAd() {}

    void OnTextLoaded();
    void OnIconLoaded() { m_OnIconLoaded(); }
    void OnCoverLoaded() { m_OnCoverLoaded(); }

    std::string m_AdName;
    std::string m_AdUnitID;
    AdState m_AdState = AdState::NONE;

private:
    Event<> m_OnTextLoaded;
    Event<> m_OnIconLoaded;
    Event<> m_OnCoverLoaded;
    int m_RefCount = 0;
};

}  // namespace Dorvi
