#pragma once

#include "sdk/local/rewards/rewards_ledger.h"

namespace Sdk {

/// The user's piggy banks, after opening those on offer that the user does not have yet.
std::vector<PiggyBank>& PiggyBanksOf(RewardsAccount& account);

/// Puts their share of a mission's prize into the banks of that asset.
void FeedPiggyBanks(RewardsAccount& account, const std::string& assetName, double prize);

/// Moves what the bank holds to the stock. Refuses a bank that is empty or was fed today.
void DrawPiggyBank(RewardsAccount& account, int piggyId);

}  // namespace Sdk
