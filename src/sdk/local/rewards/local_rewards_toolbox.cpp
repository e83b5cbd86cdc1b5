/*
 * Serves the piggy banks and the group chat from the local RewardsServer. Requests run inside
 * Serve against the ledger, where the chat methods first go through MessagesOf to reach a group's
 * list. Messages are kept oldest first, which both reading the latest and dropping the oldest rely
 * on.
 */
#include "platform/find.h"
#include "platform/time/clock.h"
#include "sdk/local/journal.h"
#include "sdk/local/rewards/piggy_banks.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_toolbox.h"

namespace Sdk {
namespace {

// For each group on its own.
constexpr size_t kKeptMessages = 100;

std::vector<ChatMessage>& MessagesOf(RewardsLedger& ledger, const std::string& groupId) {
    // Checked before the lookup, because operator[] adds an entry for any id it is given. A known
    // group without messages gets an empty list that way.
    RefuseUnless(Platform::FindBy(RewardsServer::S().offer().chatGroups, &ChatGroup::id, groupId),
                 RewardsFailure::UnknownTask, "unknown chat group " + groupId);
    return ledger.chats[groupId];
}

class LocalRewardsToolbox final : public RewardsToolbox {
public:
    void QueryPiggyBankList(Reply<std::vector<PiggyBank>> reply) override {
        RewardsServer::S().Serve(reply, [](RewardsLedger& ledger) { return PiggyBanksOf(ledger.Current()); });
    }

    void PiggyBankWithdraw(int piggyId, Reply<bool> reply) override {
        Journal::Record(RewardsServer::kJournalName, "piggy_bank_withdraw", {{"piggyId", piggyId}});
        RewardsServer::S().Serve(reply, [piggyId](RewardsLedger& ledger) {
            // A refusal has to leave by an exception, since returning at all means success.
            DrawPiggyBank(ledger.Current(), piggyId);
            return true;
        });
    }

    void SetChatInterval(int seconds) override { Journal::Record("rewards_chat", "interval", {{"seconds", seconds}}); }

    void GetGroupInfo(Reply<std::vector<ChatGroup>> reply) override {
        RewardsServer::S().Serve(reply, [](RewardsLedger&) { return RewardsServer::S().offer().chatGroups; });
    }

    void GetMessageList(std::string groupId, int size, Reply<std::vector<ChatMessage>> reply) override {
        RewardsServer::S().Serve(reply, [=](RewardsLedger& ledger) {
            const std::vector<ChatMessage>& all = MessagesOf(ledger, groupId);
            // Copies the last messages, still oldest first. With 3 kept, a size of 2 gives the
            // second and third, 20 gives all 3, and a negative size gives none.
            return std::vector(all.end() - std::clamp<std::ptrdiff_t>(size, 0, std::ssize(all)), all.end());
        });
    }

    void PostChatMessage(ChatPost post, Reply<ChatMessage> reply) override {
        RewardsServer::S().Serve(reply, [=](RewardsLedger& ledger) {
            RefuseUnless(!post.content.empty(), RewardsFailure::BadRequest, "the message is empty");
            std::vector<ChatMessage>& all = MessagesOf(ledger, post.groupId);
            // At 100 messages the oldest makes way first, so the list never grows past 100.
            if (all.size() >= kKeptMessages) all.erase(all.begin());
            // The sender is the ledger's current user and the time is the server's own, whatever
            // the post holds. The reply gets a copy of the stored message.
            return all.emplace_back(ChatMessage{post, ledger.Current().user.id, Platform::Clock::UnixMilliseconds()});
        });
    }
};

}  // namespace

std::unique_ptr<RewardsToolbox> RewardsToolbox::MakeDefault() {
    return std::make_unique<LocalRewardsToolbox>();
}

}  // namespace Sdk
