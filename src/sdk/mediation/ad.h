#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Sdk {

enum class AdFormat { Unknown, Banner, Interstitial, Native, RewardedVideo, MixView, MixFullScreen, Splash, FeedList };

enum class AdEvent {
    Requested,
    Loaded,
    FailedToLoad,
    ShowCalled,
    Shown,
    Clicked,
    Closed,
    VideoStarted,
    VideoCompleted,
    Rewarded,
    RewardFailed,
};

/// The offer of one ad network that fills an ad unit.
struct LineItem {
    AdFormat adType = AdFormat::Unknown;
    /// What a thousand impressions earn.
    float ecpm = 0;
    std::string tid;
    std::string adUnitId;
    /// The network in the SDK's own numbering, and its id for the unit.
    int network = 0;
    std::string networkAdUnitId;
};

struct AdError {
    std::string ToString() const { return "ErrorCode is [" + std::to_string(code) + "], Message is " + message; }

    int code = 0;
    std::string message;
};

struct AdEventArgs {
    AdEvent event = AdEvent::Requested;
    LineItem lineItem;
    /// Of `FailedToLoad` only.
    AdError error;
};

/// The place on the screen that an ad is pushed against. `Custom` is the top left corner.
enum class AdAnchor { Custom = -1, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AdOrientation { Portrait, Landscape };

/// The parts of a native layout that can take a click.
enum class InteractiveArea {
    RootLayout,
    Store,
    RatingText,
    Icon,
    MediaView,
    Price,
    SubTitle,
    Title,
    CallToAction,
    AdChoices,
    Advertiser,
    Body,
    RatingBar,
};

struct NativeLayout {
    std::string name;
    /// With none, the whole ad takes clicks.
    std::vector<InteractiveArea> interactiveAreas;
};

/// The ad of one unit. After it was closed, or has failed to load, it loads again by itself. Destroying it takes it off
/// the screen and silences it.
class Ad : public Engine::Object {
public:
    virtual void Load() = 0;
    virtual bool isReady() const = 0;
    /// A banner that is not loaded yet appears as soon as it is. A splash needs no load. `sceneId` may be empty.
    virtual void Show(std::string_view sceneId) = 0;
    /// For banners and mixed views; the user closes the others.
    virtual void Hide() = 0;

    /// The offset is in dp, rightwards and downwards.
    virtual void SetPosition(AdAnchor anchor, Engine::Vec2 offset) = 0;
    /// In dp. A side that is not above 0 is left to the ad.
    virtual void SetSize(Engine::Vec2 size) = 0;
    virtual void SetLayout(NativeLayout layout) = 0;
    virtual void SetOrientation(AdOrientation orientation) = 0;

    Engine::Event<const AdEventArgs&> onEvent;
};

}  // namespace Sdk
