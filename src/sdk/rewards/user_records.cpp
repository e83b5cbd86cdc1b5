/*
 * Binds the user records to JSON keys spelled like their members.
 */
#include "sdk/rewards/user_records.h"

#include "platform/json_record.h"

namespace Sdk {

void PublicUserInfo::MapJson(Platform::JsonFields& fields) {
    fields("id", id)("name", name)("avatar", avatar);
}

void WechatInfo::MapJson(Platform::JsonFields& fields) {
    fields("appId", appId);
}

void UserInfo::MapJson(Platform::JsonFields& fields) {
    // This `MapJson` hides the inherited one, so without the explicit call `id`, `name` and
    // `avatar` would drop out.
    PublicUserInfo::MapJson(fields);
    fields("deviceId", deviceId)("countryCode", countryCode)("isNew", isNew);
    fields("wechatInfo", wechatInfo)("walletList", walletList);
}

}  // namespace Sdk
