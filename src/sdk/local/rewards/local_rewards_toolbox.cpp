#include "sdk/local/rewards/piggy_banks.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_toolbox.h"

namespace Sdk {
namespace {

class LocalRewardsToolbox final : public RewardsToolbox {
public:
    void QueryPiggyBankList(Reply<std::vector<PiggyBank>> reply) override {
        RewardsServer::S().Serve(reply, [](RewardsLedger& ledger) { return PiggyBanksOf(ledger.Current()); });
    }

    void PiggyBankWithdraw(int piggyId, Reply<bool> reply) override {
        RewardsServer::S().Serve(reply, [piggyId](RewardsLedger& ledger) {
            DrawPiggyBank(ledger.Current(), piggyId);
            return true;
        });
    }
};

}  // namespace

std::unique_ptr<RewardsToolbox> RewardsToolbox::MakeDefault() {
    return std::make_unique<LocalRewardsToolbox>();
}

}  // namespace Sdk
