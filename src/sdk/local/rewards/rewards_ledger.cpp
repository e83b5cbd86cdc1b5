#include "sdk/local/rewards/rewards_ledger.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/console.h"
#include "platform/find.h"
#include "platform/json_record.h"
#include "sdk/local/rewards/refusal.h"

namespace Sdk {
namespace {

template <class Number>
void Mend(const std::string& userId, std::string_view name, Number& value) {
    if (std::isfinite(static_cast<double>(value)) && value >= 0) return;
    Platform::Console::Warning(
        fmt::format("The rewards service's {} of {} was {} and is set to 0", name, userId, static_cast<double>(value)));
    value = 0;
}

}  // namespace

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

void RewardsLedger::MendStocks() {
    for (RewardsAccount& account : accounts) {
        const std::string& user = account.user.id;
        for (AssetStock& stock : account.assets.stocks) Mend(user, "stock of " + stock.name, stock.amount);
        for (WithdrawRecord& record : account.assets.withdrawRecords) {
            Mend(user, "withdrawal of " + record.taskId, record.rewardAmount);
        }
        for (MissionProgress& mission : account.missions) {
            Mend(user, "count today of " + mission.taskId, mission.timesToday);
            Mend(user, "count of " + mission.taskId, mission.timesInAll);
        }
        for (PiggyBank& bank : account.piggyBanks)
            Mend(user, "piggy bank " + std::to_string(bank.id), bank.prizeAmount);
        SectMembership& sect = account.sect;
        Mend(user, "generated contribution", sect.generated);
        Mend(user, "unclaimed contribution", sect.unclaimed);
        Mend(user, "contribution in hand", sect.reward);
        for (auto& [day, collected] : sect.collectedByDay) Mend(user, "contribution collected on " + day, collected);
        for (InviteAward& award : sect.claimedAwards) Mend(user, "claimed award", award.awardAmount);
        for (RedPacketRecord& packet : sect.redPackets) Mend(user, "red packet", packet.amount);
    }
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
