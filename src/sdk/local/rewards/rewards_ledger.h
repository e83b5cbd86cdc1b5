#pragma once

#include <string_view>

#include "sdk/rewards/rewards_toolbox.h"
#include "sdk/rewards/strategy_records.h"
#include "sdk/rewards/user_records.h"

namespace Sdk {

/// Everything that the local rewards service knows of one user.
struct RewardsAccount {
    void MapJson(Platform::JsonFields& fields);

    bool HasWallet(std::string_view type) const;
    /// An entry of 0 is added for an asset that the user never had.
    double& Stock(const std::string& assetName);
    /// Refuses when the stock is short.
    void Take(const std::string& assetName, double amount);

    UserInfo user;
    /// Digests of the outside accounts that log in as this user. A visitor has none.
    std::vector<std::string> logins;
    AssetInfo assets;
    std::vector<MissionProgress> missions;
    /// The occasions for which a custom-rules mission has paid.
    std::vector<std::string> paidOccasions;
    std::vector<PiggyBank> piggyBanks;
};

/// The records of the local rewards service, as they are stored.
struct RewardsLedger {
    void MapJson(Platform::JsonFields& fields);

    RewardsAccount* Find(std::string_view userId);
    /// The account of `currentUserId`; refuses when there is none.
    RewardsAccount& Current();

    std::string currentUserId;
    std::vector<RewardsAccount> accounts;
};

}  // namespace Sdk
