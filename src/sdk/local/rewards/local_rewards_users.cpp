#include <fmt/core.h>

#include "platform/crypto.h"
#include "platform/find.h"
#include "platform/text/strings.h"
#include "sdk/local/journal.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_users.h"

namespace Sdk {
namespace {

constexpr size_t kTokenBytes = 16;

enum class AccountType { Any, Visitor, Outside };

RewardsServer& Server() {
    return RewardsServer::S();
}

/// What tells one outside account from another. The secret itself is never stored.
std::string LoginDigest(std::string_view type, std::string_view appId, std::string_view secret) {
    RefuseUnless(!type.empty() && !secret.empty(), RewardsFailure::BadRequest, "no account was named");
    return Platform::Md5Hex(fmt::format("{}\n{}\n{}", type, appId, secret));
}

RewardsAccount* FindByLogin(RewardsLedger& ledger, const std::string& digest) {
    const auto hasIt = [&](const RewardsAccount& account) { return std::ranges::count(account.logins, digest) > 0; };
    return Platform::FindBy(ledger.accounts, hasIt, true);
}

UserInfo LogIn(RewardsLedger& ledger, const RewardsAccount& account, bool isNew) {
    ledger.currentUserId = account.user.id;
    UserInfo info = account.user;
    info.isNew = isNew;
    return info;
}

bool LogOut(RewardsLedger& ledger) {
    ledger.currentUserId.clear();
    return true;
}

void RequireWalletType(const std::string& type) {
    const auto paysIt = [&](const auto& channel) { return channel.second == type; };
    RefuseUnless(std::ranges::any_of(Server().offer().walletChannels, paysIt), RewardsFailure::UnknownWallet,
                 "unknown wallet type " + type);
}

class LocalRewardsUserManager final : public RewardsUserManager {
public:
    void RegisterVisitor(Reply<UserInfo> reply) override {
        Journal::Record(RewardsServer::kJournalName, "register_visitor");
        Server().Serve(reply, [](RewardsLedger& ledger) {
            const auto deviceOf = [](const RewardsAccount& account) { return account.user.deviceId; };
            const RewardsAccount* known = Platform::FindBy(ledger.accounts, deviceOf, Server().DeviceId());
            return LogIn(ledger, known ? *known : Server().OpenAccount(ledger), !known);
        });
    }

    void RegisterWithWechat(std::string appId, std::string code, Reply<UserInfo> reply) override {
        Server().Serve(reply, [appId, code](RewardsLedger& ledger) {
            const std::string digest = LoginDigest("wechat", appId, code);
            if (const RewardsAccount* known = FindByLogin(ledger, digest)) return LogIn(ledger, *known, false);
            RewardsAccount& account = Server().OpenAccount(ledger);
            account.logins.push_back(digest);
            account.user.wechatInfo = WechatInfo{appId};
            return LogIn(ledger, account, true);
        });
    }

    void StartBindAccount(std::string type, std::string appId, std::string token, Reply<UserInfo> reply) override {
        Server().Serve(reply, [type, appId, token](RewardsLedger& ledger) {
            RewardsAccount& account = ledger.Current();
            const std::string digest = LoginDigest(type, appId, token);
            const RewardsAccount* holder = FindByLogin(ledger, digest);
            RefuseUnless(!holder || holder == &account, RewardsFailure::AccountTaken, "another user has this account");
            if (!holder) account.logins.push_back(digest);
            return account.user;
        });
    }

    void GetUserInfo(Reply<UserInfo> reply) override {
        // Some callers only want the service to hear of them, and read no answer.
        Journal::Record(RewardsServer::kJournalName, "get_user_info");
        Server().Serve(reply, [](RewardsLedger& ledger) { return ledger.Current().user; });
    }

    /// A wallet here is only a tally of play money, so what would identify a real one is not kept in the ledger.
    void BindWallet(std::string type, std::string walletInfo, Reply<bool> reply) override {
        Journal::Record(RewardsServer::kJournalName, "bind_wallet", {{"type", type}, {"walletInfo", walletInfo}});
        Server().Serve(reply, [type](RewardsLedger& ledger) {
            RewardsAccount& account = ledger.Current();
            RequireWalletType(type);
            if (!account.user.walletList) account.user.walletList.emplace();
            if (!account.HasWallet(type)) account.user.walletList->push_back(type);
            return true;
        });
    }

    void GetWalletStatement(std::string type, Reply<WalletStatement> reply) override {
        Server().Serve(reply, [type](RewardsLedger& ledger) {
            const RewardsAccount& account = ledger.Current();
            RequireWalletType(type);
            WalletStatement statement{.isBound = account.HasWallet(type)};
            for (const WithdrawRecord& record : account.assets.withdrawRecords) {
                if (record.wallet != type) continue;
                statement.balance += record.rewardAmount;
                ++statement.paymentCount;
            }
            return statement;
        });
    }

    void Logout(Reply<bool> reply) override { Server().Serve(reply, LogOut); }
};

class LocalRewardsUser final : public RewardsUser {
public:
    void GetSpecificUsersInfo(std::vector<std::string> userIds, Reply<std::vector<PublicUserInfo>> reply) override {
        Server().Serve(reply, [userIds](RewardsLedger& ledger) {
            std::vector<PublicUserInfo> users;
            for (const std::string& id : userIds) {
                if (const RewardsAccount* account = ledger.Find(id)) users.push_back(account->user);
            }
            return users;
        });
    }

    void GetUserRanking(int count, int accountType, std::string rankingType,
                        Reply<std::vector<UserInfo>> reply) override {
        Server().Serve(reply, [count, wanted = AccountType(accountType), rankingType](RewardsLedger& ledger) {
            std::vector<const RewardsAccount*> ranked;
            for (const RewardsAccount& account : ledger.accounts) {
                const AccountType type = account.logins.empty() ? AccountType::Visitor : AccountType::Outside;
                if (wanted == AccountType::Any || wanted == type) ranked.push_back(&account);
            }
            std::ranges::stable_sort(ranked, std::greater(), [&](const RewardsAccount* account) {
                const auto* stock = Platform::FindBy(account->assets.stocks, &AssetStock::name, rankingType);
                return stock ? stock->amount : 0;
            });
            std::vector<UserInfo> users;
            for (const RewardsAccount* account : ranked) {
                if (std::ssize(users) < count) users.push_back(account->user);
            }
            return users;
        });
    }

    void GetUserToken(Reply<std::string> reply) override {
        Server().Serve(reply, [](RewardsLedger& ledger) {
            return ledger.Current().user.id + "." + Platform::ToHex(Platform::RandomBytes(kTokenBytes));
        });
    }

    void Logout(Reply<bool> reply) override { Server().Serve(reply, LogOut); }
};

}  // namespace

std::unique_ptr<RewardsUserManager> RewardsUserManager::MakeDefault() {
    return std::make_unique<LocalRewardsUserManager>();
}

std::unique_ptr<RewardsUser> RewardsUser::MakeDefault() {
    return std::make_unique<LocalRewardsUser>();
}

}  // namespace Sdk
