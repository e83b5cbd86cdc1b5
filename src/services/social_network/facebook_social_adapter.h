#pragma once

#include "core/base/run.h"
#include "core/base/singleton.h"
#include "core/events/event_ids.h"
#include "core/persistence/data_refresh_time_recorder.h"
#include "engine/base/value.h"
#include "sdk/social/social_network.h"
#include "services/social_network/facebook_user_info_mgr.h"

namespace Dorvi {

enum class SocialState {
    UnInit = 0,
    Error = 1,
    Init = 4,
    Logining = 8,
    Logined = 16,
    AskPublishPermissioning = 32,
    PublishPermission = 64,
};

/// A kind of request to the social network of which only one is under way at a time.
class FBCommand {
public:
    /// False while the SDK is not initialised or the last run has not finished.
    bool TryExecute();
    void Finish() { m_State = State::Idle; }

private:
    enum class State { Idle, Execute };

    State m_State = State::Idle;
};

/// The player's login on the social network, their friends and scores, and shares. Graph requests are made only while
/// logged in, and each ends with its "OnFB" event on the bus. Nothing is retried.
class FacebookSocialAdapter final : public TSingleton<FacebookSocialAdapter> {
public:
    static inline const std::vector<std::string> readPermissions = {"public_profile"};
    static inline const std::vector<std::string> publishPermissions = {"publish_actions"};

    void Init();
    /// Also on every return from pause, which gives up the publish state.
    void InitFBSDK();

    SocialState socialState() const { return m_SocialState; }
    bool isLoggedIn() const { return m_SocialState >= SocialState::Logined; }
    bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
    /// Whether the access token allows publishing, whatever the state.
    bool havePublishActions() const;

    void PromptForLogin();
    void PromptForPublishLogin();
    void LogOutSocialPlatform();

    std::string selfUserID() const { return m_Mgr.userID(); }
    FacebookUserInfoMgr::User selfUserInfo() { return m_Mgr.GetSelfUserBase(); }
    FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
    const FacebookUserInfoMgr::UserList& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
    const FacebookUserInfoMgr::UserList& allGamerUserInfoList() const { return m_Mgr.gamerUserInfoList(); }

    bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
    bool isFriendsDataNeedRefresh() const { return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh(); }

    void RefreshPlayerInfo(std::string userID);
    void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
    void RefreshFriends();
    void RefreshRankScore(int limit);
    void RefreshSelfScore();
    /// The picture comes as a `std::shared_ptr<Texture>`.
    void RetrieveProfilePhoto();
    /// A score below the player's known one is ignored, without an event.
    void PostScore(int score);

    void ShareLink(std::string_view contentURL, std::string_view contentTitle, std::string_view contentDescription,
                   std::string_view photoURL, Run<bool> callback);
    void FeedShare(std::string_view toId, std::string_view link, std::string_view linkName,
                   std::string_view linkCaption, std::string_view linkDescription, std::string_view picture,
                   std::string_view mediaSource, Run<bool> callback);
    void RequestFriends(std::string_view message, std::string_view title, std::string_view data, Run<bool> callBack);
    void RequestFriends(std::string_view message, Run<bool> callBack);

private:
    using ReplyReader = Run<std::string_view>;

    void OnApplicationPauseChange(int key, const Args& args);
    void OnInitComplete();
    void LogIn(Sdk::SocialNetwork::Access access);
    void OnLoginResult(Sdk::SocialNetwork::Access access, const Sdk::SocialNetwork::Result& result);

    void Refresh(FBCommand& command, std::string path, ReplyReader read, SDKEventID event);
    void TakeFriends(std::string_view reply);
    void TakeScores(std::string_view reply);

    FBCommand m_RefreshSelfScoreCommand;
    FBCommand m_RefreshRankScoreCommand;
    FBCommand m_RefreshFriendsCommand;
    FBCommand m_LoginCommand;
    DataRefreshTimeRecorder m_RankDataTimeRecorder{300};
    DataRefreshTimeRecorder m_FriendsDataTimeRecorder{1200};
    FacebookUserInfoMgr m_Mgr;
    SocialState m_SocialState = SocialState::UnInit;
};

}  // namespace Dorvi
