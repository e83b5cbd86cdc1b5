#include "sdk/local/rewards/rewards_ledger.h"

#include "platform/find.h"
#include "platform/json_record.h"
#include "sdk/local/rewards/refusal.h"

namespace Sdk {

void SectMembership::MapJson(Platform::JsonFields& fields) {
    fields("inviterId", inviterId)("generated", generated)("unclaimed", unclaimed)("reward", reward);
    fields("collectedByDay", collectedByDay)("claimedAwards", claimedAwards)("redPackets", redPackets);
}

void RewardsAccount::MapJson(Platform::JsonFields& fields) {
    fields("user", user)("logins", logins)("assets", assets)("missions", missions);
    fields("paidOccasions", paidOccasions)("piggyBanks", piggyBanks)("sect", sect);
}

bool RewardsAccount::HasWallet(std::string_view type) const {
    return user.walletList && std::ranges::count(*user.walletList, type) > 0;
}

double& RewardsAccount::Stock(const std::string& assetName) {
    AssetStock* stock = Platform::FindBy(assets.stocks, &AssetStock::name, assetName);
    return stock ? stock->amount : assets.stocks.emplace_back(AssetStock{assetName, 0}).amount;
}

void RewardsAccount::Take(const std::string& assetName, double amount) {
    RefuseUnless(Stock(assetName) >= amount, RewardsFailure::NotEnough, "not enough " + assetName);
    Stock(assetName) -= amount;
}

void RewardsLedger::MapJson(Platform::JsonFields& fields) {
    fields("currentUserId", currentUserId)("accounts", accounts)("chats", chats);
}

RewardsAccount* RewardsLedger::Find(std::string_view userId) {
    return Platform::FindBy(
        accounts, [](const RewardsAccount& account) -> std::string_view { return account.user.id; }, userId);
}

RewardsAccount& RewardsLedger::Current() {
    RewardsAccount* account = Find(currentUserId);
    if (!account) throw Refusal(RewardsFailure::UnknownUser, "unknown user");
    return *account;
}

}  // namespace Sdk
