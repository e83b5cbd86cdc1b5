#include <fmt/core.h>

#include "platform/find.h"
#include "platform/time/clock.h"
#include "sdk/local/journal.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_sect.h"

namespace Sdk {
namespace {

using enum RewardsFailure;
using Accounts = std::vector<RewardsAccount*>;

const SectSettings& Rules() {
    return RewardsServer::S().offer().sect;
}

template <class T>
SectList<T> PageOf(const std::vector<T>& all, std::optional<SectPage> page) {
    const int total = static_cast<int>(all.size());
    if (!page) return {total, total, 0, all};
    RefuseUnless(page->size > 0 && page->index >= 0, BadRequest, "there is no such page");
    const int64_t first = std::min<int64_t>(int64_t{page->size} * page->index, total);
    const int64_t last = std::min<int64_t>(first + page->size, total);
    return {total, page->size, page->index, {all.begin() + first, all.begin() + last}};
}

ApprenticeInfo Describe(const RewardsAccount& account) {
    return {account.user, account.sect.generated, account.sect.unclaimed};
}

/// The group that the current user leads, for the length of a request. What breaks a rule throws a `Refusal`.
class Group {
public:
    explicit Group(RewardsLedger& ledger) : m_Ledger(ledger), m_Chief(ledger.Current()) {}

    SectMembership& membership() const { return m_Chief.sect; }

    SectInfo Info() const {
        SectInfo info;
        info.chief.currentReward = membership().reward;
        for (const InviteAward& award : Rules().inviteAwards)
            info.chief.inviteAwardMap[award.level] = HasClaimed(award);
        for (int level = 1; level <= Rules().levels; ++level) info.apprenticeLists[level] = List(level, {});
        return info;
    }

    /// The inviter may be a stranger here, as one who plays on another device is.
    bool Bind(const std::string& inviterId) {
        RefuseUnless(membership().inviterId.empty(), LimitReached, "the user has an inviter");
        RefuseUnless(!inviterId.empty(), BadRequest, "no inviter was named");
        const RewardsAccount* above = m_Ledger.Find(inviterId);
        for (size_t steps = m_Ledger.accounts.size(); above && steps > 0; --steps) {
            RefuseUnless(above != &m_Chief, BadRequest, "nobody can be their own apprentice");
            above = m_Ledger.Find(above->sect.inviterId);
        }
        membership().inviterId = inviterId;
        return true;
    }

    ApprenticeList List(int level, std::optional<SectPage> page) const {
        RefuseUnless(level >= 1 && level <= Rules().levels, BadRequest, "there is no such level");
        std::vector<ApprenticeInfo> all;
        for (const RewardsAccount* account : Apprentices(level)) all.push_back(Describe(*account));
        return PageOf(all, page);
    }

    RewardsAccount& Apprentice(const std::string& id, int deepestLevel) const {
        RewardsAccount* wanted = m_Ledger.Find(id);
        for (int level = 1; level <= deepestLevel; ++level) {
            if (std::ranges::count(Apprentices(level), wanted) > 0) return *wanted;
        }
        throw Refusal(UnknownUser, "unknown apprentice");
    }

    Contribution Generate(int action) {
        RefuseUnless(action >= 0 && action < std::ssize(Rules().actionContributions), UnknownTask, "unknown action");
        RefuseUnless(!membership().inviterId.empty(), UnknownUser, "the user has no inviter");
        const int amount = Rules().actionContributions[action];
        membership().unclaimed += amount;
        return {amount, membership().generated += amount};
    }

    Contribution Collect(const std::optional<std::string>& studentUid) {
        int amount = 0;
        for (RewardsAccount* account : studentUid ? Accounts{&Apprentice(*studentUid, 1)} : Apprentices(1)) {
            amount += std::exchange(account->sect.unclaimed, 0);
        }
        if (amount > 0) membership().collectedByDay[Platform::Clock::Now().ToString("yyyy-MM-dd")] += amount;
        return {amount, membership().reward += amount};
    }

    InviteAwardInfo Claim(int count) {
        const InviteAward* award = Platform::FindBy(Rules().inviteAwards, &InviteAward::level, count);
        if (!award) throw Refusal(UnknownTask, "unknown invite award");
        RefuseUnless(!HasClaimed(*award), LimitReached, "the award has been claimed");
        RefuseUnless(std::ssize(Apprentices(1)) >= count, NotEnough, "not enough apprentices");
        membership().claimedAwards.push_back(*award);
        if (award->awardType == InviteAwardType::Asset) {
            m_Chief.Stock(Rules().assetName) += award->awardAmount;
        } else {
            membership().reward += award->awardAmount;
        }
        return {*award, membership().reward};
    }

    SectTransformInfo Transform() {
        RefuseUnless(Rules().packetCost > 0 && membership().reward >= Rules().packetCost, NotEnough,
                     "not enough contribution");
        m_Chief.Stock(Rules().assetName) += Rules().packetAmount;
        membership().redPackets.push_back({Rules().packetAmount, Platform::Clock::UnixMilliseconds()});
        return {membership().redPackets.back(), membership().reward -= Rules().packetCost};
    }

private:
    bool HasClaimed(const InviteAward& award) const {
        return Platform::FindBy(membership().claimedAwards, &InviteAward::level, award.level) != nullptr;
    }

    Accounts Apprentices(int level) const {
        if (level == 0) return {&m_Chief};
        Accounts found;
        for (const RewardsAccount* inviter : Apprentices(level - 1)) {
            for (RewardsAccount& account : m_Ledger.accounts) {
                if (account.sect.inviterId == inviter->user.id) found.push_back(&account);
            }
        }
        return found;
    }

    RewardsLedger& m_Ledger;
    RewardsAccount& m_Chief;
};

template <class T, class Work>
void Serve(Reply<T> reply, Work work) {
    RewardsServer::S().Serve(reply, [work](RewardsLedger& ledger) { return work(Group(ledger)); });
}

class LocalRewardsSect final : public RewardsSect {
public:
    void GetSettings(Reply<SectSettings> reply) override {
        Serve(reply, [](Group) { return Rules(); });
    }

    void GetSectInfo(Reply<SectInfo> reply) override {
        Serve(reply, [](Group group) { return group.Info(); });
    }

    void BindInviter(std::string inviterUid, Reply<bool> reply) override {
        Journal::Record(RewardsServer::kJournalName, "bind_inviter", {{"inviterUid", inviterUid}});
        Serve(reply, [=](Group group) { return group.Bind(inviterUid); });
    }

    void GetUserSectStatus(Reply<int> reply) override {
        Serve(reply, [](Group group) {
            if (group.membership().inviterId.empty()) return 0;
            return group.membership().generated > 0 ? 2 : 1;
        });
    }

    void GetApprenticeList(int level, std::optional<SectPage> page, Reply<ApprenticeList> reply) override {
        Serve(reply, [=](Group group) { return group.List(level, page); });
    }

    void GetApprenticeInfo(std::string apprenticeId, Reply<ApprenticeInfo> reply) override {
        Serve(reply, [=](Group group) { return Describe(group.Apprentice(apprenticeId, Rules().levels)); });
    }

    void GenContribution(int action, Reply<Contribution> reply) override {
        Serve(reply, [=](Group group) { return group.Generate(action); });
    }

    void GetContribution(std::optional<std::string> studentUid, Reply<Contribution> reply) override {
        Serve(reply, [=](Group group) { return group.Collect(studentUid); });
    }

    void GetInviteAward(int count, Reply<InviteAwardInfo> reply) override {
        Serve(reply, [=](Group group) { return group.Claim(count); });
    }

    void GetInviteAwardList(Reply<std::vector<InviteAward>> reply) override {
        Serve(reply, [](Group group) { return group.membership().claimedAwards; });
    }

    void GetContributionRecordByDay(int year, int month, Reply<ContributionByDay> reply) override {
        Serve(reply, [prefix = fmt::format("{:04}-{:02}-", year, month)](Group group) {
            ContributionByDay days = group.membership().collectedByDay;
            std::erase_if(days, [&](const auto& day) { return !day.first.starts_with(prefix); });
            return days;
        });
    }

    void GetRedPacketRecord(std::optional<SectPage> page, Reply<RedPacketRecords> reply) override {
        Serve(reply, [=](Group group) { return PageOf(group.membership().redPackets, page); });
    }

    void Transform(Reply<SectTransformInfo> reply) override {
        Serve(reply, [](Group group) { return group.Transform(); });
    }
};

}  // namespace

std::unique_ptr<RewardsSect> RewardsSect::MakeDefault() {
    return std::make_unique<LocalRewardsSect>();
}

}  // namespace Sdk
