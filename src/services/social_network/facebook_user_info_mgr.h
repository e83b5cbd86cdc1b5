#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Dorvi {

/// What is known of one person on the social network.
struct UserInfoBase {
    static constexpr int kNoScore = -1;

    int gameSocre = kNoScore;
    /// The place in the ranking, from 1; 0 outside it.
    int rank = 0;
    std::string userID;
    std::string userName;
};

using FacebookUserInfo = UserInfoBase;

/// The people that the social network has told of, and the ranking of those who play.
class FacebookUserInfoMgr {
public:
    using User = std::shared_ptr<FacebookUserInfo>;
    using UserList = std::vector<User>;

    /// The player's; empty without a login.
    static std::string userID();

    /// Null for someone unknown, unless `createForce`.
    User GetUserBase(std::string_view userID, bool createForce = false);
    User GetSelfUserBase() { return GetUserBase(userID()); }

    /// In order of first sight.
    const UserList& allUserInfoList() const { return m_AllUserInfoList; }
    /// Best first.
    const UserList& gamerUserInfoList() const { return m_GamerUserInfoList; }

    void SortGamerUserInfo();
    void RebuildGamerUserInfoList();
    /// The next one to beat; null when nobody has more.
    User GetNextUserInfoBeyondScore(int score) const;

    /// The ranking stays until it is rebuilt.
    void ClearAllData();

private:
    std::map<std::string, User, std::less<>> m_UserInfoDic;
    UserList m_AllUserInfoList;
    UserList m_GamerUserInfoList;
};

}  // namespace Dorvi
