/*
 * Builds the expected rows that tests compare with what FlowSince returns. The To functions put
 * the receivers of an analytics call before its event, and the banner and video functions combine
 * such rows with the ad calls in the order they happen. Rows are compared as text, so the order of
 * receivers and members, the spacing and forms such as 0.0 all count.
 */
#include "support/sdk/flow_rows.h"

#include <fmt/core.h>

namespace Testing {

// Takes the first list by value, so a chain of additions keeps extending one list.
Rows operator+(Rows first, const Rows& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::string ToAll(std::string_view eventAndParams) {
    // FlowSince joins receivers in the order they were called, so this list must follow that
    // order.
    return fmt::format("facebook+talkingData+rangers+embed+gameanalysis+firebase {}", eventAndParams);
}

std::string ToAllButEmbed(std::string_view eventAndParams) {
    return fmt::format("facebook+talkingData+rangers+gameanalysis+firebase {}", eventAndParams);
}

std::string ToAllButGameAnalysis(std::string_view eventAndParams) {
    return fmt::format("facebook+talkingData+rangers+embed+firebase {}", eventAndParams);
}

Rows BannerShows() {
    return {
        R"(mediation load {"unit":"house-banner-high","format":"Banner"})",
        R"(mediation show {"unit":"house-banner-high","scene":"","anchor":"Bottom","offset":[0.0,0.0],"size":[320.0,50.0]})",
        R"(mediation load {"unit":"house-banner-high","format":"Banner"})"};
}

Rows BannerShown() {
    return {R"(mediation shown {"unit":"house-banner-high","scene":""})",
            ToAll(R"(ad_imp {"ad_type":"Banner","ecpm":0.5})")};
}

std::string BannerHides() {
    return R"(mediation hide {"unit":"house-banner-high"})";
}

Rows VideoAsked(std::string_view tag) {
    // Doubled braces print as single ones: the tag "coin" gives {"label":"coin"}.
    const std::string label = fmt::format(R"({{"label":"{}"}})", tag);
    Rows rows = {ToAll("c_ads_reward_click " + label), ToAll("c_rewardvido_ready " + label),
                 ToAll("c_ads_reward_ready " + label)};
    const std::string shows = fmt::format(R"(mediation show {{"unit":"house-reward-high","scene":"{}"}})", tag);
    // An untagged video ends here with four rows, the three ready and click events and the show; a
    // tagged one has eight.
    if (tag.empty()) return rows + Rows{shows};
    return rows +
           Rows{ToAllButEmbed(fmt::format(R"(ShowAD {{"label":"{}-request"}})", tag)),
                ToAllButGameAnalysis(fmt::format(R"(ad_button_click {{"ad_position":"{}"}})", tag)), shows,
                ToAllButEmbed(fmt::format(R"(ShowAD {{"label":"{}-0"}})", tag)),
                ToAllButGameAnalysis(fmt::format(R"(ad_show {{"ad_position":"{}","is_success":"success"}})", tag))};
}

Rows VideoShown(std::string_view tag) {
    return {fmt::format(R"(mediation shown {{"unit":"house-reward-high","scene":"{}"}})", tag),
            ToAll(R"(ad_imp {"ad_type":"RewardedVideo","ecpm":12.0})")};
}

// Only the two mediation rows carry the tag; the labels of the two counts are fixed.
Rows VideoRewarded(std::string_view tag) {
    return {fmt::format(R"(mediation rewarded {{"unit":"house-reward-high","scene":"{}"}})", tag),
            fmt::format(R"(mediation closed {{"unit":"house-reward-high","scene":"{}"}})", tag),
            ToAllButEmbed(R"(IPU_RewardVideo {"label":"IPU_0"})"),
            ToAllButEmbed(R"(Impression_Video {"label":"zasdk"})")};
}

}  // namespace Testing
