/*
 * Hands out local ads and keeps the line item of every unit that has been asked for. CreateAd
 * files the item under the unit's id and gives the ad its own copy, and FindLineItem looks it up
 * again from the extras. Events come back from the ads through Track, which passes them to the
 * tracker and journals a few of them.
 */
#include "sdk/local/mediation/local_mediation.h"

#include "sdk/local/journal.h"
#include "sdk/local/mediation/house_ad.h"
#include "sdk/local/mediation/local_ad.h"

namespace Sdk {
namespace {

float HouseEcpm(AdFormat format) {
    switch (format) {
        case AdFormat::RewardedVideo: return 12;
        case AdFormat::Banner: return 0.5f;
        case AdFormat::MixView: return 2;
        default: return 8;
    }
}

/// Empty for an event that the journal leaves out.
std::string_view JournalName(AdEvent event) {
    switch (event) {
        case AdEvent::Shown: return "shown";
        case AdEvent::Clicked: return "clicked";
        case AdEvent::Rewarded: return "rewarded";
        case AdEvent::Closed: return "closed";
        default: return {};
    }
}

}  // namespace

void LocalMediation::Init(std::string_view appId) {
    // The first call wins. Consent and logging are journalled as they stand at that moment, so
    // they have to be set before it.
    if (std::exchange(m_IsInitialised, true)) return;
    Journal::Record(kName, "init", {{"appId", appId}, {"consent", m_HasConsent}, {"log", m_IsLogEnabled}});
}

std::unique_ptr<Ad> LocalMediation::CreateAd(AdFormat format, std::string_view unitId) {
    const std::string id(unitId);
    // A second ad for the same unit overwrites the item, format included. Unit "a" gets the tid
    // "line-a".
    const LineItem& item = m_LineItems[id] = {
        .adType = format, .ecpm = HouseEcpm(format), .tid = "line-" + id, .adUnitId = id, .networkAdUnitId = id};
    if (format == AdFormat::Banner || format == AdFormat::MixView) return std::make_unique<LocalViewAd>(*this, item);
    return std::make_unique<LocalFullScreenAd>(*this, item);
}

std::optional<LineItem> LocalMediation::FindLineItem(const Extras& extras) const {
    const auto unit = extras.find("adUnitId");
    // A missing extra and an unknown unit both end as an empty result.
    const auto item = unit != extras.end() ? m_LineItems.find(unit->second) : m_LineItems.end();
    return item != m_LineItems.end() ? std::optional(item->second) : std::nullopt;
}

const Creative& LocalMediation::NextCreative() {
    // One counter serves all ads, so with three creatives the shows take 0, 1, 2 and then 0 again,
    // whichever ad asks.
    return HouseCreatives()[m_CreativeCount++ % HouseCreatives().size()];
}

void LocalMediation::Track(const AdEventArgs& args, std::string_view sceneId) {
    if (const std::string_view name = JournalName(args.event); m_IsLogEnabled && !name.empty()) {
        Journal::Record(kName, name, {{"unit", args.lineItem.adUnitId}, {"scene", std::string(sceneId)}});
    }
    // Told of every event, also those that the journal leaves out or that come while logging is
    // off.
    tracker(args);
}

std::unique_ptr<Mediation> Mediation::MakeDefault() {
    return std::make_unique<LocalMediation>();
}

}  // namespace Sdk
