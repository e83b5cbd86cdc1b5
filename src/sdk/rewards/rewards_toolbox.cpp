/*
 * Binds the piggy bank and chat records to JSON keys spelled like their members.
 */
#include "sdk/rewards/rewards_toolbox.h"

#include "platform/json_record.h"

namespace Sdk {

void PiggyBank::MapJson(Platform::JsonFields& fields) {
    fields("id", id)("appId", appId)("name", name)("userId", userId)("toAssetName", toAssetName);
    fields("srcPrizeAmount", srcPrizeAmount)("toPrizeAmount", toPrizeAmount)("prizeAmount", prizeAmount);
    fields("updateTime", updateTime)("lastWithdrawTime", lastWithdrawTime);
}

void ChatGroup::MapJson(Platform::JsonFields& fields) {
    fields("id", id)("name", name);
}

// `ChatPost` declares no mapping, so its five members are named here; one added there needs a key
// here too to reach the JSON.
void ChatMessage::MapJson(Platform::JsonFields& fields) {
    fields("groupId", groupId)("nickName", nickName)("avatar", avatar)("type", type)("content", content);
    fields("senderId", senderId)("time", time);
}

}  // namespace Sdk
