/*
 * Connects three dialogs to the shared `FacebookSocialAdapter`; a fourth only writes a log line.
 * `Bind` ties the members to their field names, `OnUIInit` attaches the button handlers, and
 * `OnOpen` registers for events before it asks the network for anything. Answers come back as
 * events and not as return values: a login event picks the stage that the login panel shows, and a
 * refresh event makes the player panel read the adapter again.
 */
#include "services/social_network/panels/account_panels.h"

#include "engine/ui/graphics/text.h"
#include "services/social_network/facebook_social_adapter.h"
#include "services/social_network/fb_photo_view.h"

namespace Dorvi {

void FBLoginPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_Waiting", m_Waiting)("m_Done", m_Done)("m_Failed", m_Failed);
    fields("m_OkButton", m_OkButton)("m_RetryButton", m_RetryButton);
}

void FBLoginPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    m_OkButton->onClick.Add(this, &AbstractPage::CloseSelfPanel);
    m_RetryButton->onClick.Add(this, &FBLoginPanel::LogIn);
}

void FBLoginPanel::OnOpen() {
    // Registered ahead of `LogIn`, so that an answer sent during that very call would still be
    // heard.
    RegisterEvent(SDKEventID::OnFBLoginEvent, {this, &FBLoginPanel::OnLoginEvent});
    LogIn();
}

// Closes the panel in any stage, even while waiting, when `Show` keeps the close button hidden.
BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void FBLoginPanel::LogIn() {
    FacebookSocialAdapter& network = *FacebookSocialAdapter::S();
    // Someone who is logged in already sees the final stage at once, and no request goes out.
    if (network.isLoggedIn()) return Show(Stage::Done);
    // Without its SDK the network would never answer.
    if (network.socialState() < SocialState::Init) return Show(Stage::Failed);
    Show(Stage::Waiting);
    network.PromptForPublishLogin();
}

void FBLoginPanel::OnLoginEvent(int, const Args& args) {
    Show(args[0].As<bool>() ? Stage::Done : Stage::Failed);
}

// Exactly one of the three stage nodes is active after each call. The close button appears only
// with the failure, where it is the way out beside a retry.
void FBLoginPanel::Show(Stage stage) {
    m_Waiting->SetActive(stage == Stage::Waiting);
    m_Done->SetActive(stage == Stage::Done);
    m_Failed->SetActive(stage == Stage::Failed);
    m_BtnClose->node().SetActive(stage == Stage::Failed);
}

void FBLogoutPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_OkButton", m_OkButton);
}

void FBLogoutPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    m_OkButton->onClick.Add(this, &FBLogoutPanel::OnClickOk);
}

void FBLogoutPanel::OnClickOk() {
    // Closes whether or not there was a login to end. The test is for the publish login, while
    // `FBLoginPanel::LogIn` tests `isLoggedIn`.
    if (FacebookSocialAdapter::S()->isPublishLoggedIn()) FacebookSocialAdapter::S()->LogOutSocialPlatform();
    CloseSelfPanel();
}

void FBPlayerInfoPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_NameLabel", m_NameLabel)("m_ScoreLabel", m_ScoreLabel)("m_RankLabel", m_RankLabel);
    fields("m_HighQualityPhoto", m_HighQualityPhoto)("m_LowQualityPhoto", m_LowQualityPhoto);
}

void FBPlayerInfoPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnFBRefreshPlayerInfoEvent, {this, [this](int, const Args&) { UpdateUI(); }});
    // Asks only when no user is known yet. The drawing below doesn't wait for the answer: it shows
    // dashes until the event calls `UpdateUI` again.
    if (!FacebookSocialAdapter::S()->selfUserInfo()) FacebookSocialAdapter::S()->RefreshSelfPlayerInfo();
    UpdateUI();
}

void FBPlayerInfoPanel::UpdateUI() {
    constexpr char kUnknown[] = "-";
    // Null while the player is unknown; the labels then show the dash, and both photos are given a
    // null user.
    const FacebookUserInfoMgr::User self = FacebookSocialAdapter::S()->selfUserInfo();
    m_NameLabel->SetText(self ? self->userName : kUnknown);
    // A score of 0 is a real score and is shown, but a negative one becomes a dash. Ranks count
    // from 1, so a rank of 0 becomes a dash too.
    m_ScoreLabel->SetText(self && self->gameSocre >= 0 ? std::to_string(self->gameSocre) : kUnknown);
    m_RankLabel->SetText(self && self->rank > 0 ? std::to_string(self->rank) : kUnknown);
    m_HighQualityPhoto->SetUserBase(self.get());
    m_LowQualityPhoto->SetUserBase(self.get());
}

void FBTestPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_ShareButton", m_ShareButton);
}

void FBTestPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    m_ShareButton->onClick.Add(this, [] { Log::i("This is the share Button Click"); });
}

}  // namespace Dorvi
