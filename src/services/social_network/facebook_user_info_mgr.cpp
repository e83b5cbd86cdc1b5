/*
 * Keeps one shared record per user id, found through a map and also held in a list, with the
 * ranking as a second list over the same records. A changed score shows in all of them at once,
 * but places are right only after a sort.
 */
#include "services/social_network/facebook_user_info_mgr.h"

#include <algorithm>

#include "sdk/social/social_network.h"

namespace Dorvi {

std::string FacebookUserInfoMgr::userID() {
    const auto* token = Sdk::SocialNetwork::S()->accessToken();
    return token ? token->userId : std::string();
}

FacebookUserInfoMgr::User FacebookUserInfoMgr::GetUserBase(std::string_view userID, bool createForce) {
    if (const auto found = m_UserInfoDic.find(userID); found != m_UserInfoDic.end()) return found->second;
    if (!createForce) return nullptr;
    const auto user = std::make_shared<FacebookUserInfo>(FacebookUserInfo{.userID = std::string(userID)});
    m_UserInfoDic.emplace(userID, user);
    return m_AllUserInfoList.emplace_back(user);
}

void FacebookUserInfoMgr::SortGamerUserInfo() {
    // Equal scores keep their order and still get different places: 50, 30, 30 become ranks 1, 2,
    // 3.
    std::ranges::stable_sort(m_GamerUserInfoList, std::greater(), &FacebookUserInfo::gameSocre);
    int place = 0;
    for (const User& user : m_GamerUserInfoList) user->rank = ++place;
}

void FacebookUserInfoMgr::RebuildGamerUserInfoList() {
    // Taken in reverse, so among equal scores the person seen last comes first.
    m_GamerUserInfoList.assign(m_AllUserInfoList.rbegin(), m_AllUserInfoList.rend());
    // Drops those still at kNoScore; a score of 0 stays.
    std::erase_if(m_GamerUserInfoList, [](const User& user) { return user->gameSocre < 0; });
    SortGamerUserInfo();
}

FacebookUserInfoMgr::User FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
    // Searches from the lowest score up, so the list must be sorted: with 90, 70, 50 a score of 60
    // finds 70.
    const auto found = std::find_if(m_GamerUserInfoList.rbegin(), m_GamerUserInfoList.rend(),
                                    [score](const User& user) { return user->gameSocre > score; });
    return found != m_GamerUserInfoList.rend() ? *found : nullptr;
}

void FacebookUserInfoMgr::ClearAllData() {
    m_UserInfoDic.clear();
    m_AllUserInfoList.clear();
}

}  // namespace Dorvi
