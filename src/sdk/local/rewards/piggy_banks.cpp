#include "sdk/local/rewards/piggy_banks.h"

#include "platform/find.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/service_time.h"

namespace Sdk {

std::vector<PiggyBank>& PiggyBanksOf(RewardsAccount& account) {
    for (const PiggyBank& offered : RewardsServer::S().offer().piggyBanks) {
        if (Platform::FindBy(account.piggyBanks, &PiggyBank::id, offered.id)) continue;
        PiggyBank& bank = account.piggyBanks.emplace_back(offered);
        bank.appId = RewardsServer::S().appId;
        bank.userId = account.user.id;
    }
    return account.piggyBanks;
}

void FeedPiggyBanks(RewardsAccount& account, const std::string& assetName, double prize) {
    for (PiggyBank& bank : PiggyBanksOf(account)) {
        if (bank.toAssetName != assetName || bank.srcPrizeAmount <= 0) continue;
        bank.prizeAmount += prize * bank.toPrizeAmount / bank.srcPrizeAmount;
        bank.updateTime = Platform::Clock::UnixMilliseconds();
    }
}

void DrawPiggyBank(RewardsAccount& account, int piggyId) {
    PiggyBank* bank = Platform::FindBy(PiggyBanksOf(account), &PiggyBank::id, piggyId);
    if (!bank) throw Refusal(RewardsFailure::UnknownTask, "unknown piggy bank " + std::to_string(piggyId));
    RefuseUnless(bank->prizeAmount > 0, RewardsFailure::NotEnough, "the piggy bank is empty");
    RefuseUnless(!IsToday(bank->updateTime), RewardsFailure::LimitReached, "the piggy bank opens tomorrow");
    account.Stock(bank->toAssetName) += std::exchange(bank->prizeAmount, 0);
    bank->lastWithdrawTime = Platform::Clock::UnixMilliseconds();
}

}  // namespace Sdk
