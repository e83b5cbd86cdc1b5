#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The rows of `FlowSince` that many flows share: who hears an analytics call, and the steps of the bottom banner
/// and of a rewarded video.
namespace Testing {

using Rows = std::vector<std::string>;

Rows operator+(Rows first, const Rows& then);

/// A row of a call that every analytics adapter gets but the attribution one, which hears only what is meant for it
/// too: "EVENT PARAMS" as the data platform gets it.
std::string ToAll(std::string_view eventAndParams);

/// A row of the ads' own counts, which the embed adapter never forwards.
std::string ToAllButEmbed(std::string_view eventAndParams);

/// A row of an event that goes as a map of texts, of which the game-analytics adapter takes none.
std::string ToAllButGameAnalysis(std::string_view eventAndParams);

/// The bottom banner of a popup, from its load to its show, with the next one loaded behind it. These are functions,
/// not constants, so that the tables of cases that other files build as they start can use them.
Rows BannerShows();
/// Its impression.
Rows BannerShown();
std::string BannerHides();

/// A rewarded video asked for with a tag, up to the moment that the SDK shows it. An untagged one says only what
/// the ad calls say; a tagged one also tells its display's steps.
Rows VideoAsked(std::string_view tag);

/// The SDK's video starts and its impression is paid for.
Rows VideoShown(std::string_view tag = "");

/// The rewarded video ends: it is counted as an impression of the day, of its network.
Rows VideoRewarded(std::string_view tag = "");

}  // namespace Testing
