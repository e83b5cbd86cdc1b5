/*
 * Binds the members of the referral records to JSON keys of the same spelling; `SectSettings` maps
 * its awards as a list of nested records, so the keys of `InviteAward` are part of its format too.
 */
#include "sdk/rewards/rewards_sect.h"

#include "platform/json_record.h"

namespace Sdk {

void InviteAward::MapJson(Platform::JsonFields& fields) {
    fields("level", level)("awardType", awardType)("awardAmount", awardAmount);
}

void SectSettings::MapJson(Platform::JsonFields& fields) {
    fields("inviteAwards", inviteAwards)("levels", levels)("actionContributions", actionContributions);
    fields("assetName", assetName)("packetCost", packetCost)("packetAmount", packetAmount);
}

void RedPacketRecord::MapJson(Platform::JsonFields& fields) {
    fields("amount", amount)("time", time);
}

}  // namespace Sdk
