#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

namespace Sdk {

/// What anybody may know of a user of the rewards service.
struct PublicUserInfo {
    void MapJson(Platform::JsonFields& fields);

    std::string id;
    std::string name;
    std::string avatar;
};

struct WechatInfo {
    void MapJson(Platform::JsonFields& fields);

    std::string appId;
};

struct UserInfo : PublicUserInfo {
    void MapJson(Platform::JsonFields& fields);

    std::string deviceId;
    std::string countryCode;
    /// True only in the answer to the login that made the user.
    bool isNew = false;
    std::optional<WechatInfo> wechatInfo;
    /// The types of the bound wallets. A record that did not come from the service has no list at all.
    std::optional<std::vector<std::string>> walletList;
};

/// What withdrawals have paid into one wallet.
struct WalletStatement {
    bool isBound = false;
    double balance = 0;
    int paymentCount = 0;
};

}  // namespace Sdk
