#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "sdk/rewards/reply.h"
#include "sdk/rewards/user_records.h"
#include "sdk/service.h"

// The referral scheme. A user's apprentices of level 1 are those whom the user invited, those of level 2 are theirs.
// What an apprentice does generates contribution, which the inviter collects and transforms into red packets.
namespace Sdk {

enum class InviteAwardType { Contribution, Asset };

/// What a user may claim once for having invited `level` players.
struct InviteAward {
    void MapJson(Platform::JsonFields& fields);

    int level = 0;
    InviteAwardType awardType = InviteAwardType::Contribution;
    int awardAmount = 0;
};

struct SectSettings {
    void MapJson(Platform::JsonFields& fields);

    std::vector<InviteAward> inviteAwards;
    /// How deep the lists of apprentices go.
    int levels = 0;
    /// What each action generates, by its number.
    std::vector<int> actionContributions;
    /// A red packet costs `packetCost` contribution and holds `packetAmount` of the asset, which awards pay too.
    std::string assetName;
    int packetCost = 0;
    double packetAmount = 0;
};

struct ApprenticeInfo : PublicUserInfo {
    /// Generated so far, and the part of it that the inviter has yet to collect.
    int totalContribution = 0;
    int unclaimedContribution = 0;
};

/// Pages count from 0.
struct SectPage {
    int size = 0;
    int index = 0;
};

template <class T>
struct SectList {
    /// Over all pages.
    int total = 0;
    int pageSize = 0;
    int pageIndex = 0;
    std::vector<T> items;
};

struct RedPacketRecord {
    void MapJson(Platform::JsonFields& fields);

    double amount = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    int64_t time = 0;
};

using ApprenticeList = SectList<ApprenticeInfo>;
using RedPacketRecords = SectList<RedPacketRecord>;
/// By date, as in "2026-03-01".
using ContributionByDay = std::map<std::string, int>;

/// The user as the leader of a group.
struct ChiefInfo {
    /// The contribution in hand.
    int currentReward = 0;
    /// Whether each award has been claimed, by its level.
    std::map<int, bool> inviteAwardMap;
};

struct SectInfo {
    ChiefInfo chief;
    std::map<int, ApprenticeList> apprenticeLists;
};

/// What a request added, and the total afterwards.
struct Contribution {
    int delta = 0;
    int totalContribution = 0;
};

struct InviteAwardInfo : InviteAward {
    int totalContribution = 0;
};

struct SectTransformInfo {
    RedPacketRecord packet;
    int currentContribution = 0;
};

/// The referral module of the rewards service. A request without a page is for the whole list.
class RewardsSect : public Service<RewardsSect> {
public:
    static std::unique_ptr<RewardsSect> MakeDefault();

    virtual void GetSettings(Reply<SectSettings> reply) = 0;
    virtual void GetSectInfo(Reply<SectInfo> reply) = 0;
    virtual void BindInviter(std::string inviterUid, Reply<bool> reply) = 0;
    /// 0 without an inviter, 1 with one, 2 once the user has contributed.
    virtual void GetUserSectStatus(Reply<int> reply) = 0;
    virtual void GetApprenticeList(int level, std::optional<SectPage> page, Reply<ApprenticeList> reply) = 0;
    virtual void GetApprenticeInfo(std::string apprenticeId, Reply<ApprenticeInfo> reply) = 0;
    virtual void GenContribution(int action, Reply<Contribution> reply) = 0;
    /// Collects from one apprentice of level 1, or from all of them.
    virtual void GetContribution(std::optional<std::string> studentUid, Reply<Contribution> reply) = 0;
    virtual void GetInviteAward(int count, Reply<InviteAwardInfo> reply) = 0;
    /// Those that have been claimed.
    virtual void GetInviteAwardList(Reply<std::vector<InviteAward>> reply) = 0;
    virtual void GetContributionRecordByDay(int year, int month, Reply<ContributionByDay> reply) = 0;
    virtual void GetRedPacketRecord(std::optional<SectPage> page, Reply<RedPacketRecords> reply) = 0;
    virtual void Transform(Reply<SectTransformInfo> reply) = 0;
};

}  // namespace Sdk
