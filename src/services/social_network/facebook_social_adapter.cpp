/*
 * Keeps one login state in step with the social SDK and lets it gate the Graph requests, whose
 * replies fill the user manager behind the friend and ranking lists. Control goes from a public
 * method to the SDK and comes back in a callback, which reads the reply, updates the shared data
 * and then sends an event on the bus. Logins and list refreshes hold an FBCommand from the request
 * to its reply, so a repeated call in between is dropped without an event. Share dialogs stand
 * apart: they need only an initialised SDK and answer through the caller's callback.
 */
#include "services/social_network/facebook_social_adapter.h"

#include <algorithm>

#include "core/events/event_system.h"
#include "engine/render/texture.h"
#include "resources/loading/res_factory.h"
#include "services/social_network/fb_photo_res.h"
#include "services/social_network/graph.h"

namespace Dorvi {
namespace {

using Access = Sdk::SocialNetwork::Access;
using Dialog = Sdk::SocialNetwork::Dialog;
using Result = Sdk::SocialNetwork::Result;

Sdk::SocialNetwork& Network() {
    return *Sdk::SocialNetwork::S();
}

void Announce(SDKEventID event, const Args& args = {}) {
    EventSystem::S()->Send(event, args);
}

/// False, with the reason in the log, when the request failed or `read` can make nothing of the reply.
bool Accept(const Result& result, const Run<std::string_view>& read) {
    try {
        // Thrown here so that a failed request and an unreadable reply leave through the same
        // catch. The reader never sees the body of a failed request.
        if (!result.ok()) throw std::runtime_error(result.error);
        read(result.body);
        return true;
    } catch (const std::runtime_error& error) {
        Log::e("Graph request failed: {0}", error.what());
        return false;
    }
}

/// Tells `callback` whether a request worked, and logs its error after `errorText`.
Sdk::SocialNetwork::Listener Reporting(const char* errorText, Run<bool> callback) {
    return [errorText, callback](const Result& result) {
        if (!result.ok()) Log::e("{0}{1}", errorText, result.error);
        callback(result.ok());
    };
}

void Show(Dialog dialog, Sdk::SocialNetwork::Fields fields, const char* errorText, Run<bool> callback) {
    // Without the SDK no dialog opens, so the callback hears false at once, before this function
    // returns.
    if (!Network().isInitialized()) return callback(false);
    Network().ShowDialog(dialog, std::move(fields), Reporting(errorText, std::move(callback)));
}

void OnProfilePhoto(const Result& result) {
    // A reply that arrived but could not be decoded leaves the picture null, just like a failed
    // request. Below, the result only picks the log text.
    const std::shared_ptr<Texture> picture = result.ok() ? FBPhotoRes::DecodeOrNull(result.body) : nullptr;
    // Success carries two arguments and failure one, so a listener must check the first before it
    // reads the second.
    if (picture) return Announce(SDKEventID::OnFBRetrievePhoto, {true, picture});
    Log::e(result.ok() ? "Retrieve Profile Photo Null" : "Retrieve Profile Photo Error" + result.error);
    Announce(SDKEventID::OnFBRetrievePhoto, {false});
}

}  // namespace

bool FBCommand::TryExecute() {
    // The SDK test comes first, so a call before initialisation leaves the command Idle; otherwise
    // it would stay busy with no reply to finish it. The exchange then marks it busy and returns
    // the old state: Idle gives true, Execute gives false and changes nothing.
    return Network().isInitialized() && std::exchange(m_State, State::Execute) == State::Idle;
}

void FacebookSocialAdapter::Init() {
    InitFBSDK();
    EventSystem::S()->Register(EngineEventID::OnApplicationPauseChange,
                               {this, &FacebookSocialAdapter::OnApplicationPauseChange});
    ResFactory::RegisterResCreate(std::string(FBPhotoRes::PREFIX_KEY), &FBPhotoRes::Allocate);
}

void FacebookSocialAdapter::OnApplicationPauseChange(int, const Args& args) {
    if (!args[0].As<bool>()) InitFBSDK();
}

void FacebookSocialAdapter::InitFBSDK() {
    // An SDK that is already up still passes through OnInitComplete, so each return from pause
    // activates the app and works out the state again.
    if (Network().isInitialized()) return OnInitComplete();
    Log::i("Init[Facebook Socail adapter]");
    Network().Init({this, &FacebookSocialAdapter::OnInitComplete});
}

void FacebookSocialAdapter::OnInitComplete() {
    if (Network().isInitialized()) {
        // The state is worked out from the SDK alone, whatever it was before. A player at
        // PublishPermission (64) drops to Init (4) here and rises to Logined (16) below if there
        // is a token.
        m_SocialState = SocialState::Init;
        Network().ActivateApp();
    } else {
        m_SocialState = SocialState::Error;
        Log::e("FaceBook SDK Init Failed");
    }
    if (Network().accessToken()) m_SocialState = SocialState::Logined;
}

bool FacebookSocialAdapter::havePublishActions() const {
    const auto* token = Network().accessToken();
    // Only the first entry of publishPermissions is looked for, so a permission added behind it
    // would not be checked here.
    return token && std::ranges::count(token->permissions, publishPermissions.front()) > 0;
}

void FacebookSocialAdapter::PromptForLogin() {
    if (!isLoggedIn()) LogIn(Access::Read);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
    // This is an exact match on the state, so a player who is merely Logined still gets the
    // publish login.
    if (!isPublishLoggedIn()) LogIn(Access::Publish);
}

void FacebookSocialAdapter::LogIn(Access access) {
    if (!m_LoginCommand.TryExecute()) return;
    Network().LogIn(access, access == Access::Read ? readPermissions : publishPermissions,
                    {this, [this, access](const Result& result) { OnLoginResult(access, result); }});
}

void FacebookSocialAdapter::OnLoginResult(Access access, const Result& result) {
    // Released before the event goes out, so a listener can start another login from its handler.
    m_LoginCommand.Finish();
    const bool isRead = access == Access::Read;
    const bool success = Network().accessToken() != nullptr;
    if (success) {
        m_SocialState = isRead ? SocialState::Logined : SocialState::PublishPermission;
        // Has to follow the state change, because RefreshPlayerInfo returns at once while
        // isLoggedIn is false, as it is until a first login sets the state.
        RefreshSelfPlayerInfo();
    } else {
        if (!result.ok()) Log::e(result.error);
        Log::e(isRead ? "#Facebook Not Logged In" : "#Facebook Not Logged In with public permission.");
    }
    Announce(SDKEventID::OnFBLoginEvent, {success});
}

void FacebookSocialAdapter::LogOutSocialPlatform() {
    if (!Network().isInitialized() || !isLoggedIn()) return;
    m_SocialState = SocialState::Init;
    Network().LogOut();
    m_Mgr.ClearAllData();
    // Without these resets, the times recorded for the former player would go on deciding when the
    // next player's lists are due.
    m_RankDataTimeRecorder.Reset();
    m_FriendsDataTimeRecorder.Reset();
    Announce(SDKEventID::OnFBLogoutEvent);
}

void FacebookSocialAdapter::RefreshPlayerInfo(std::string userID) {
    if (!isLoggedIn()) return;
    // No command guards this request, so several users can be refreshed at the same time. The id
    // is captured to file the name under the user asked for, and it also goes into the event so
    // that listeners can tell the replies apart.
    const auto take = [this, userID](std::string_view reply) {
        const Graph::Person person = Graph::ReadProfile(reply);
        m_Mgr.GetUserBase(userID, true)->userName = person.name;
    };
    const auto onReply = [userID, take](const Result& result) {
        Announce(SDKEventID::OnFBRefreshPlayerInfoEvent, {userID, Accept(result, take)});
    };
    Network().GraphGet(Graph::UserPath(userID) + "?fields=first_name,last_name", {this, onReply});
}

void FacebookSocialAdapter::RefreshFriends() {
    Refresh(m_RefreshFriendsCommand, "/me/friends?fields=first_name,last_name",
            {this, &FacebookSocialAdapter::TakeFriends}, SDKEventID::OnFBRefreshFriendEvent);
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
    // A limit of 10 asks for "/app/scores?fields=score,user.limit(10)".
    Refresh(m_RefreshRankScoreCommand, fmt::format("/app/scores?fields=score,user.limit({0})", limit),
            {this, &FacebookSocialAdapter::TakeScores}, SDKEventID::OnFBRefreshRankScoreEvent);
}

void FacebookSocialAdapter::RefreshSelfScore() {
    Refresh(m_RefreshSelfScoreCommand, "/me/scores", {this, &FacebookSocialAdapter::TakeScores},
            SDKEventID::OnFBRefreshSelfScoreEvent);
}

void FacebookSocialAdapter::Refresh(FBCommand& command, std::string path, ReplyReader read, SDKEventID event) {
    // The login test stands first, so a call refused for lack of a login does not occupy the
    // command.
    if (!isLoggedIn() || !command.TryExecute()) return;
    // The command is captured by reference, which holds because the callers pass members of this
    // adapter, to which the callback is bound too.
    const auto onReply = [&command, read, event](const Result& result) {
        // Finished whether or not the request worked, so one bad reply does not block later
        // refreshes.
        command.Finish();
        Announce(event, {Accept(result, read)});
    };
    Network().GraphGet(std::move(path), {this, onReply});
}

void FacebookSocialAdapter::TakeFriends(std::string_view reply) {
    // The whole reply is parsed before the first name is written, so an unreadable one changes
    // nobody. Known users keep their score and rank, and people absent from the reply are not
    // removed.
    for (const Graph::Person& person : Graph::ReadFriends(reply)) {
        m_Mgr.GetUserBase(person.id, true)->userName = person.name;
    }
    // An exception from the parser skips this, so a failed refresh does not count as a fresh list.
    m_FriendsDataTimeRecorder.RecordRefreshTime();
}

void FacebookSocialAdapter::TakeScores(std::string_view reply) {
    const auto people = Graph::ReadScores(reply);
    // A reply without a score list changes nothing, yet the event still reports success, since
    // nothing was thrown.
    if (!people) return;
    m_RankDataTimeRecorder.RecordRefreshTime();
    for (const Graph::Person& person : *people) {
        const FacebookUserInfoMgr::User user = m_Mgr.GetUserBase(person.id, true);
        user->gameSocre = person.score;
        user->userName = person.name;
    }
    // Must come after the loop, because the rebuild picks and orders people by the scores just
    // written.
    m_Mgr.RebuildGamerUserInfoList();
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
    if (isLoggedIn()) Network().GraphGet("/me/picture", &OnProfilePhoto);
}

void FacebookSocialAdapter::PostScore(int score) {
    if (!isLoggedIn()) return;
    const FacebookUserInfoMgr::User self = m_Mgr.GetUserBase(selfUserID(), true);
    // Someone without a score stands at -1, so a first score of 0 passes. With 500 on record, 499
    // is dropped while 500 is posted again.
    if (score < self->gameSocre) return;
    // The score and the ranking change before the network is asked, and they stay changed if the
    // post fails.
    self->gameSocre = score;
    m_Mgr.SortGamerUserInfo();

    const auto announce = [](bool success) { Announce(SDKEventID::OnFBPostScoreEvent, {success}); };
    // Asks the token rather than the state, because a return from pause lowers the state while the
    // token may still allow publishing.
    if (!havePublishActions()) return announce(false);
    Network().GraphPost("/me/scores", {{"score", std::to_string(score)}}, Reporting("The Post Score Error", announce));
}

void FacebookSocialAdapter::ShareLink(std::string_view contentURL, std::string_view contentTitle,
                                      std::string_view contentDescription, std::string_view photoURL,
                                      Run<bool> callback) {
    Show(Dialog::ShareLink,
         {{"url", contentURL}, {"title", contentTitle}, {"description", contentDescription}, {"photo", photoURL}},
         "Share Context 2 FB Error:", std::move(callback));
}

void FacebookSocialAdapter::FeedShare(std::string_view toId, std::string_view link, std::string_view linkName,
                                      std::string_view linkCaption, std::string_view linkDescription,
                                      std::string_view picture, std::string_view mediaSource, Run<bool> callback) {
    Show(Dialog::FeedShare,
         {{"to", toId},
          {"link", link},
          {"name", linkName},
          {"caption", linkCaption},
          {"description", linkDescription},
          {"picture", picture},
          {"source", mediaSource}},
         "FeedShare Context 2 FB Error:", std::move(callback));
}

void FacebookSocialAdapter::RequestFriends(std::string_view message, std::string_view title, std::string_view data,
                                           Run<bool> callBack) {
    Sdk::SocialNetwork::Fields fields{{"message", message}};
    // Title and data are left out when empty instead of being sent as blank fields; the short
    // overload relies on this.
    if (!title.empty()) fields.emplace_back("title", title);
    if (!data.empty()) fields.emplace_back("data", data);
    Show(Dialog::AppRequest, std::move(fields), "RequestFriends2 FB Error:", std::move(callBack));
}

void FacebookSocialAdapter::RequestFriends(std::string_view message, Run<bool> callBack) {
    RequestFriends(message, {}, {}, std::move(callBack));
}

}  // namespace Dorvi
