/*
 * Plays the life of an ad without a network: loads end after a fixed delay, and house ads stand in
 * for what a network would show. Calls are journalled at once, while events go through a queue
 * that RaiseNext empties, passing each to the subclass, then the mediation, then the listeners.
 * Full-screen ads use up a load per show and start the next when Closed is delivered. View ads
 * remember that they are wanted, so either Show or the end of a load can make them appear.
 */
#include "sdk/local/mediation/local_ad.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"
#include "sdk/local/local_services.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "sdk/local/mediation/house_ad_stage.h"
#include "sdk/local/mediation/local_mediation.h"

namespace Sdk {
namespace {

using Engine::Time;

/// A view that has only just appeared keeps its creative when a load ends, or it would flicker.
constexpr double kLeastViewSeconds = 5;
constexpr int kNotInitialisedCode = 1;
constexpr int kNoFillCode = 3;

using Platform::Json;

// Indexed by the value of AdFormat, so the names must keep the enum's order.
constexpr std::string_view kFormatNames[] = {"Unknown", "Banner",        "Interstitial", "Native",  "RewardedVideo",
                                             "MixView", "MixFullScreen", "Splash",       "FeedList"};
/// From `AdAnchor::Custom`, which is -1.
constexpr std::string_view kAnchorNames[] = {"Custom",   "Top",        "Bottom",      "TopLeft",
                                             "TopRight", "BottomLeft", "BottomRight", "Center"};

std::string_view NameOf(AdFormat format) {
    return kFormatNames[static_cast<int>(format)];
}

std::string_view NameOf(AdAnchor anchor) {
    // Shifted by one, so that Custom at -1 reads entry 0 and Top at 0 reads entry 1.
    return kAnchorNames[static_cast<int>(anchor) + 1];
}

Json Pair(Engine::Vec2 value) {
    return Json::Array{value.x, value.y};
}

}  // namespace

LocalAd::LocalAd(LocalMediation& mediation, LineItem lineItem)
    : m_Mediation(mediation), m_LineItem(std::move(lineItem)) {}

LocalAd::~LocalAd() {
    RemoveView();
    // The mediation can be gone before its ads, and then there is nothing to report to.
    if (m_Mediation) Request("destroy");
}

void LocalAd::Load() {
    Request("load", {{"format", NameOf(format())}});
    StartLoad();
}

void LocalAd::StartLoad() {
    // A load that is already running serves this call too; Load has journalled it by then, but no
    // second Requested is raised.
    if (std::exchange(m_IsLoading, true)) return;
    // A load asked for during the wait after a failure replaces the retry, which would otherwise
    // start one more load later on.
    m_Retry.End();
    Raise(AdEvent::Requested);
    Answers::Post({this, &LocalAd::FinishLoad}, kLoadSeconds);
}

void LocalAd::FinishLoad() {
    m_IsLoading = false;
    const bool isInitialised = m_Mediation->isInitialised();
    // Both conditions are read when the load ends, so a change made while it runs still counts.
    m_IsLoaded = isInitialised && LocalServices::S().adFill;
    if (m_IsLoaded) {
        Raise(AdEvent::Loaded);
        return OnLoaded();
    }
    Raise(AdEvent::FailedToLoad,
          isInitialised ? AdError{kNoFillCode, "No Fill"} : AdError{kNotInitialisedCode, "Not Initialised"});
    // The wait belongs to m_Retry rather than to the ad, so StartLoad can call it off. While loads
    // keep failing, a new one starts 30 seconds after each failure.
    Answers::Post({&m_Retry, [this] { StartLoad(); }}, kRetrySeconds);
}

void LocalAd::Request(std::string_view call, Json::Object params) const {
    // The unit goes in front of whatever the call passes, so each entry begins with it.
    params.insert(params.begin(), {"unit", m_LineItem.adUnitId});
    Journal::Record(LocalMediation::kName, call, std::move(params));
}

Json::Object LocalAd::ShowParams(std::string_view sceneId) const {
    Json::Object params{{"scene", sceneId}};
    if (!m_Layout.name.empty() || !m_Layout.interactiveAreas.empty()) {
        Json::Array areas;
        for (const InteractiveArea area : m_Layout.interactiveAreas)
            areas.emplace_back(EnumNames(area)[static_cast<int>(area)]);
        params.emplace_back("layout", m_Layout.name);
        params.emplace_back("areas", std::move(areas));
    }
    if (m_Orientation)
        params.emplace_back("orientation", *m_Orientation == AdOrientation::Portrait ? "Portrait" : "Landscape");
    return params;
}

void LocalAd::Raise(AdEvent event, AdError error) {
    // One post at a time is outstanding: a filled queue already has one, and RaiseNext posts again
    // while events remain. Raising two events in a row therefore posts once here and once there.
    if (m_PendingEvents.empty()) Answers::Post({this, &LocalAd::RaiseNext});
    m_PendingEvents.push_back({event, m_LineItem, std::move(error)});
}

void LocalAd::RaiseNext() {
    const AdEventArgs args = std::move(m_PendingEvents.front());
    // Taken off before anyone hears of it, so an event raised by a handler finds the queue as it
    // really is and posts if it is empty.
    m_PendingEvents.pop_front();
    if (!m_PendingEvents.empty()) Answers::Post({this, &LocalAd::RaiseNext});
    OnRaise(args.event);
    m_Mediation->Track(args, m_SceneId);
    onEvent(args);
}

void LocalAd::Present(HouseAd& view) {
    // An ad has one view at a time, so the old one goes before the reference to it is overwritten.
    RemoveView();
    m_View = view;
    view.Present(format(), m_Mediation->NextCreative(), m_Mediation->translator());
    view.LimitClicksTo(m_Layout.interactiveAreas);
    view.onClick.Add(this, [this] { Raise(AdEvent::Clicked); });
    Raise(AdEvent::Shown);
}

void LocalAd::RemoveView() {
    if (HouseAd* view = std::exchange(m_View, nullptr)) view->node().Destroy();
}

void LocalFullScreenAd::Show(std::string_view sceneId) {
    Request("show", ShowParams(sceneId));
    Raise(AdEvent::ShowCalled);
    // A show that comes too early leaves its journal entry and ShowCalled, and nothing else.
    if (!isReady()) return;
    m_IsLoaded = false;
    m_SceneId = sceneId;

    HouseAdScreen& screen = HouseAdStage::S().AddScreen();
    Present(screen);
    const bool rewards = format() == AdFormat::RewardedVideo;
    if (rewards) {
        Raise(AdEvent::VideoStarted);
        screen.onFinish.Add(this, [this] {
            Raise(AdEvent::VideoCompleted);
            Raise(AdEvent::Rewarded);
        });
    }
    screen.onClose.Add(this, [this, rewards, &screen] {
        // A rewarded video closed before its countdown ends gives RewardFailed and then Closed.
        // One watched to the end has already queued VideoCompleted and Rewarded, so Closed follows
        // those.
        if (rewards && !screen.isFinished()) Raise(AdEvent::RewardFailed);
        Raise(AdEvent::Closed);
    });
}

void LocalFullScreenAd::OnRaise(AdEvent event) {
    if (event != AdEvent::Closed) return;
    // Not earlier, so that the game is never touchable while it believes the ad to be showing.
    RemoveView();
    // A splash counts as ready without a load, so it needs none for its next show.
    if (format() != AdFormat::Splash) StartLoad();
}

void LocalViewAd::Show(std::string_view sceneId) {
    Request("show", ShowParams(sceneId));
    Raise(AdEvent::ShowCalled);
    m_SceneId = sceneId;
    m_IsWanted = true;
    // If nothing is loaded yet, m_IsWanted lets OnLoaded bring the view up. A view that is already
    // there stays as it is.
    if (m_IsLoaded && !m_View) Appear();
}

void LocalViewAd::Hide() {
    Request("hide");
    // Cleared so that a load still running does not bring the view back.
    m_IsWanted = false;
    RemoveView();
}

void LocalViewAd::SetPosition(AdAnchor anchor, Engine::Vec2 offset) {
    m_Anchor = anchor;
    m_Offset = offset;
    if (m_View) HouseAdStage::Place(*m_View, m_Anchor, m_Offset, m_Size);
}

Json::Object LocalViewAd::ShowParams(std::string_view sceneId) const {
    Json::Object params = LocalAd::ShowParams(sceneId);
    // Placed right after the scene, ahead of any layout and orientation.
    params.insert(params.begin() + 1,
                  {{"anchor", NameOf(m_Anchor)}, {"offset", Pair(m_Offset)}, {"size", Pair(m_Size)}});
    return params;
}

void LocalViewAd::OnLoaded() {
    // A view that appeared at second 10 is kept when a load ends at 13 and replaced when one ends
    // at 16. In the first case the load stays unused and the ad remains ready.
    if (m_IsWanted && (!m_View || Time::unscaledTime() - m_AppearedAt >= kLeastViewSeconds)) Appear();
}

void LocalViewAd::Appear() {
    Present(HouseAdStage::S().AddView(format(), m_Size));
    // Must follow Present, which sets m_View and hands the view its format.
    HouseAdStage::Place(*m_View, m_Anchor, m_Offset, m_Size);
    m_AppearedAt = Time::unscaledTime();
    // A banner shows the same ad again until it is refreshed; a mixed view uses its ad up.
    m_IsLoaded = format() == AdFormat::Banner;
}

}  // namespace Sdk
