#pragma once

#include <string_view>

#include "sdk/rewards/rewards_sect.h"
#include "sdk/rewards/rewards_toolbox.h"
#include "sdk/rewards/strategy_records.h"
#include "sdk/rewards/user_records.h"

namespace Sdk {

/// A user's place in the referral scheme.
struct SectMembership {
    void MapJson(Platform::JsonFields& fields);

    /// As an apprentice: all contribution generated, and what the inviter has yet to collect of it.
    std::string inviterId;
    int generated = 0;
    int unclaimed = 0;

    /// As a leader: the contribution in hand, and what became of the rest.
    int reward = 0;
    ContributionByDay collectedByDay;
    std::vector<InviteAward> claimedAwards;
    std::vector<RedPacketRecord> redPackets;
};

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
    SectMembership sect;
};

/// The records of the local rewards service, as they are stored.
struct RewardsLedger {
    void MapJson(Platform::JsonFields& fields);

    /// Sets every amount and count that the stored records hold negative or not finite back to 0, with a warning
    /// for each, and keeps the rest.
    void MendStocks();

    RewardsAccount* Find(std::string_view userId);
    /// The account of `currentUserId`; refuses when there is none.
    RewardsAccount& Current();

    std::string currentUserId;
    std::vector<RewardsAccount> accounts;
    /// The latest messages, by group.
    std::map<std::string, std::vector<ChatMessage>> chats;
};

}  // namespace Sdk
