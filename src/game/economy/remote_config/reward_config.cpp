/*
 * Turns the service's reply into a record whose texts the getters can parse without further
 * checks. FromReply starts from the defaults and passes the members through Read, which takes one
 * over only if it converts to the field's type and meets the field's check. ReadGroup does the
 * same for one parameter group and then makes its bounds and factors fit each other. An unusable
 * member is logged and passed over, while a reply that is no object throws.
 */
#include "game/economy/remote_config/reward_config.h"

#include <algorithm>
#include <utility>

#include "core/base/log.h"
#include "core/util/helper.h"
#include "game/prelude.h"
#include "platform/json_record.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;
using TextCheck = bool (*)(const std::string&);

bool IsNumber(const std::string& text) {
    return Platform::ParseFloat(text).has_value();
}

bool IsCount(const std::string& text) {
    return Platform::ParseInt(text).has_value();
}

std::vector<std::string> Entries(const std::string& list) {
    return Helper::String2ListString(list, "|");
}

// The size is tested as well as the entries, because all_of is true for an empty list.
// AreCounts<2> refuses "5" but takes "5|7" and longer lists, and AreNumbers<0> takes a list
// without entries.
template <size_t Least, TextCheck IsEntry>
bool IsList(const std::string& text) {
    const std::vector<std::string> entries = Entries(text);
    return entries.size() >= Least && std::ranges::all_of(entries, IsEntry);
}

template <size_t Least>
constexpr TextCheck AreNumbers = IsList<Least, IsNumber>;
template <size_t Least>
constexpr TextCheck AreCounts = IsList<Least, IsCount>;

// One bad day refuses the whole text: "1|10;x" keeps the default for all days, not just for the
// second.
bool AreLadders(const std::string& text) {
    return std::ranges::all_of(Platform::Split(text, ';'), AreCounts<1>);
}

void WarnOfDefault(std::string_view name) {
    Log::w("reward_config: {0} is unusable and keeps its default", name);
}

/// Takes the reply's member, if it has one of the field's type that passes the check.
template <class T>
void Read(const Json& reply, std::string_view name, T& field, bool (*check)(const T&) = nullptr) {
    const Json* member = reply.Find(name);
    // A member that the reply leaves out keeps its default silently; the warning is for one that
    // is there but unusable.
    if (!member) return;
    try {
        // Converted into a local first, so that the field changes only after the conversion and
        // the check have both succeeded.
        T value = Platform::FromJson<T>(*member);
        // Null is turned away here even for fields that come without a check, such as
        // DailyCheckInIsOpen.
        if (member->isNull() || (check && !check(value))) return WarnOfDefault(name);
        field = std::move(value);
    } catch (const Platform::JsonError&) {
        WarnOfDefault(name);
    }
}

/// The fields of one parameter group.
struct GroupFields {
    // These refer into the record being built, so ReadGroup writes straight to it. The order must
    // match the braces in FromReply: all nine are strings, and the compiler would not notice two
    // that were swapped.
    std::string &base, &randomBase, &dayBuff, &bounds, &factors, &noWatchADCount, &first, &second, &third;
};

void ReadGroup(const Json& reply, const std::string& letter, const GroupFields& group) {
    Read(reply, "base_" + letter, group.base, IsNumber);
    Read(reply, "randomBase_" + letter, group.randomBase, IsNumber);
    Read(reply, "dayBuff_" + letter, group.dayBuff, IsNumber);
    Read(reply, "noWatchADCount_" + letter, group.noWatchADCount, IsCount);
    Read(reply, "base_" + letter + "_First", group.first, IsNumber);
    Read(reply, "base_" + letter + "_Second", group.second, IsNumber);
    Read(reply, "base_" + letter + "_Third", group.third, IsNumber);
    Read(reply, "segmentMod_" + letter, group.bounds, AreNumbers<0>);
    Read(reply, "segmentModCount_" + letter, group.factors, AreNumbers<0>);

    // Every bound needs its factor. Where even the default factors are too few, the bounds go back as well.
    const auto lacksFactors = [&] { return Entries(group.factors).size() < Entries(group.bounds).size(); };
    // Surplus factors are accepted, as the lookup never goes past the last bound.
    if (!lacksFactors()) return;
    WarnOfDefault("segmentModCount_" + letter);
    // With six bounds and four factors, the ten default factors suffice and the bounds stay. With
    // twelve bounds, ten are still too few, so the bounds return to their ten defaults as well.
    group.factors = RewardConfig::kSegmentFactors;
    if (!lacksFactors()) return;
    WarnOfDefault("segmentMod_" + letter);
    group.bounds = RewardConfig::kSegmentBounds;
}

}  // namespace

RewardConfig RewardConfig::FromReply(const Json& reply) {
    if (!reply.isObject()) throw Platform::JsonError("reward_config is not an object");
    RewardConfig c;
    Read(reply, "parmClearCount", c.parmClearCount, AreNumbers<1>);
    Read(reply, "flyGiftP", c.flyGiftP, IsNumber);
    Read(reply, "randomRewardP", c.randomRewardP, IsNumber);
    Read(reply, "randomRewardCount", c.randomRewardCount, AreCounts<2>);
    Read(reply, "cardsRewardCount", c.cardsRewardCount, IsNumber);
    Read(reply, "interADPro", c.interADPro, IsCount);
    Read(reply, "rewardABkey3Mix", c.rewardABkey3Mix, IsNumber);
    Read(reply, "rewardABkey3Parm", c.rewardABkey3Parm, IsNumber);
    Read(reply, "DailyCheckIn_Day", c.DailyCheckIn_Day, AreCounts<1>);
    Read(reply, "DailyCheckIn_Reward", c.DailyCheckIn_Reward, AreCounts<1>);
    Read(reply, "WithDrawADCount", c.WithDrawADCount, IsCount);
    Read(reply, "WithDraw2048Count", c.WithDraw2048Count, IsCount);
    Read(reply, "withdrawSmallRequireF", c.withdrawSmallRequireF, AreLadders);
    Read(reply, "withdrawSmallRequireF_new", c.withdrawSmallRequireF_new, AreLadders);
    // These two are not texts, so the conversion to bool or int is the only test they need to
    // pass.
    Read(reply, "DailyCheckInIsOpen", c.DailyCheckInIsOpen);
    Read(reply, "DailyCheckInWatchAdCout", c.DailyCheckInWatchAdCout);
    ReadGroup(reply, "B",
              {c.base_B, c.randomBase_B, c.dayBuff_B, c.segmentMod_B, c.segmentModCount_B, c.noWatchADCount_B,
               c.base_B_First, c.base_B_Second, c.base_B_Third});
    ReadGroup(reply, "E",
              {c.base_E, c.randomBase_E, c.dayBuff_E, c.segmentMod_E, c.segmentModCount_E, c.noWatchADCount_E,
               c.base_E_First, c.base_E_Second, c.base_E_Third});
    ReadGroup(reply, "F",
              {c.base_F, c.randomBase_F, c.dayBuff_F, c.segmentMod_F, c.segmentModCount_F, c.noWatchADCount_F,
               c.base_F_First, c.base_F_Second, c.base_F_Third});
    return c;
}

}  // namespace Tallowin::Game
