#pragma once

#include <string>

namespace Platform {
class Json;
}

namespace Tallowin::Game {

/// The tunable numbers of the cash economy, under the names that the key-value service knows them by. Numbers are
/// decimal texts, and lists have "|" between their entries.
struct RewardConfig {
    /// Lays a reply over the defaults. A field that is null, does not parse or is too short keeps its default, with a
    /// warning, so whatever the result holds can be read unchecked. Throws `JsonError` for anything but an object.
    static RewardConfig FromReply(const Platform::Json& reply);

    static constexpr char kSegmentBounds[] = "0|380|425|500|850|920|1000|1200|1700|2000";
    static constexpr char kSegmentFactors[] = "1|0.7|0.3|1|0.7|0.3|1|0.7|0.3|1.3";

    /// The first entry is the balance from which a change of it restarts `GameData::IpuCount`.
    std::string parmClearCount = "60|62|65";
    /// The balances from which the gift box flies, and from which drops earn cash.
    std::string flyGiftP = "30";
    std::string randomRewardP = "20";
    /// The drops between two such offers: from the first entry to below the second.
    std::string randomRewardCount = "5|7";
    std::string cardsRewardCount = "300";
    /// The percentage of closings that are spared an interstitial.
    std::string interADPro = "50";

    // A cash amount is `base` times the factor of the balance's segment, give or take `randomBase`, which `dayBuff`
    // multiplies after the first day. The first three amounts are fixed, and the first `noWatchADCount` need no ad.
    std::string base_B = "24", base_E = "24", base_F = "24";
    std::string randomBase_B = "3", randomBase_E = "2.5", randomBase_F = "3";
    std::string dayBuff_B = "2", dayBuff_E = "2", dayBuff_F = "2";
    std::string segmentMod_B = kSegmentBounds, segmentMod_E = kSegmentBounds, segmentMod_F = kSegmentBounds;
    std::string segmentModCount_B = kSegmentFactors, segmentModCount_E = kSegmentFactors,
                segmentModCount_F = kSegmentFactors;
    std::string noWatchADCount_B = "3", noWatchADCount_E = "3", noWatchADCount_F = "3";
    std::string base_B_First = "20", base_E_First = "20", base_F_First = "20";
    std::string base_B_Second = "15", base_E_Second = "15", base_F_Second = "15";
    std::string base_B_Third = "18", base_E_Third = "18", base_F_Third = "18";
    std::string rewardABkey3Mix = "410";
    std::string rewardABkey3Parm = "2";

    bool DailyCheckInIsOpen = true;
    /// The rewarded ads that make one check-in day.
    int DailyCheckInWatchAdCout = 5;
    /// For each check-in reward, the days that it needs and the cash that it pays.
    std::string DailyCheckIn_Day = "3|5|7";
    std::string DailyCheckIn_Reward = "50|100|200";

    /// The targets of a withdrawal in the groups `abkeyad` and `abkeyball`.
    std::string WithDrawADCount = "20";
    std::string WithDraw2048Count = "10";
    std::string withdrawSmallRequireF = "0|5;1|5;2|5;1|5;3|5;0|5;4|5";
    /// The wallet's ladders of ad counts, one for each day of play, with ";" between days.
    std::string withdrawSmallRequireF_new = "1|10;10|20;15|30;15|30;15|30;15|30;15|30";
};

}  // namespace Tallowin::Game
