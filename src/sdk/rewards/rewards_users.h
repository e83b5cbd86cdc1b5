#pragma once

#include "sdk/rewards/reply.h"
#include "sdk/rewards/user_records.h"
#include "sdk/service.h"

namespace Sdk {

/// The logins and wallets of the rewards service.
class RewardsUserManager : public Service<RewardsUserManager> {
public:
    static std::unique_ptr<RewardsUserManager> MakeDefault();

    /// Logs in as this device's visitor, who is made on first use.
    virtual void RegisterVisitor(Reply<UserInfo> reply) = 0;
    virtual void RegisterWithWechat(std::string appId, std::string code, Reply<UserInfo> reply) = 0;
    /// Ties an outside account to the current user.
    virtual void StartBindAccount(std::string type, std::string appId, std::string token, Reply<UserInfo> reply) = 0;
    virtual void GetUserInfo(Reply<UserInfo> reply) = 0;
    virtual void BindWallet(std::string type, std::string walletInfo, Reply<bool> reply) = 0;
    virtual void GetWalletStatement(std::string type, Reply<WalletStatement> reply) = 0;
    virtual void Logout(Reply<bool> reply) = 0;
};

/// What the rewards service tells about its users.
class RewardsUser : public Service<RewardsUser> {
public:
    static std::unique_ptr<RewardsUser> MakeDefault();

    /// Ids that nobody has are left out.
    virtual void GetSpecificUsersInfo(std::vector<std::string> userIds, Reply<std::vector<PublicUserInfo>> reply) = 0;
    /// The `count` users who hold most of the asset `rankingType`. `accountType` is 0 for all of them, 1 for
    /// visitors only and 2 for those with an outside account.
    virtual void GetUserRanking(int count, int accountType, std::string rankingType,
                                Reply<std::vector<UserInfo>> reply) = 0;
    virtual void GetUserToken(Reply<std::string> reply) = 0;
    virtual void Logout(Reply<bool> reply) = 0;
};

}  // namespace Sdk
