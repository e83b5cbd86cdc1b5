/*
 * Shows the ranking kept by `FacebookSocialAdapter` as a list of reused rows. Opening the panel or
 * a login event asks for new scores if they are due, and draws what is known meanwhile; the
 * refresh event then only draws again. Each drawing copies the user list into `m_Users`, from
 * which the list view's renderer callback fills a row by its index.
 */
#include "services/social_network/panels/fb_rank_panel.h"

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "services/social_network/fb_helper.h"
#include "services/social_network/fb_photo_view.h"
#include "ui/lists/list_view.h"

namespace Dorvi {
namespace {

constexpr int kRankLimit = 30;

}  // namespace

void FBRankCell::Bind(Fields& fields) {
    fields("m_RankLabel", m_RankLabel)("m_NameLabel", m_NameLabel)("m_ScoreLabel", m_ScoreLabel)("m_Photo", m_Photo);
    fields("m_Background", m_Background)("m_EvenColor", m_EvenColor)("m_OddColor", m_OddColor);
    fields("m_Crown", m_Crown)("m_CrownSprites", m_CrownSprites);
}

void FBRankCell::Show(const UserInfoBase& user, int index) {
    // The index counts from 0 and the label from 1, so index 0 reads "No.1" and takes the even
    // colour.
    m_RankLabel->SetText(fmt::format("No.{}", index + 1));
    m_NameLabel->SetText(user.userName);
    m_ScoreLabel->SetText(std::to_string(user.gameSocre));
    m_Photo->SetUserBase(&user);
    m_Background->SetColor(index % 2 == 0 ? m_EvenColor : m_OddColor);

    // With three sprites, indices 0 to 2 get a crown and index 3 gets none. The node is switched
    // both ways because a cell may have shown a crowned row before.
    const bool isCrowned = index < std::ssize(m_CrownSprites);
    m_Crown->node().SetActive(isCrowned);
    if (isCrowned) m_Crown->SetSprite(m_CrownSprites[index]);
}

void FBRankPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_LoginButton", m_LoginButton)("m_ListView", m_ListView)("m_EmptyNote", m_EmptyNote);
}

void FBRankPanel::OnUIInit() {
    ClosablePanel::OnUIInit();
    m_LoginButton->onClick.Add(FBHelper::S(), &FBHelper::Login);
    m_ListView->SetCellRenderer({this, &FBRankPanel::OnCellRenderer});
}

void FBRankPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnFBLoginEvent, {this, [this](int, const Args&) { RefreshIfDue(); }});
    // Only a redraw: a refresh that failed is due again at once.
    RegisterEvent(SDKEventID::OnFBRefreshRankScoreEvent, {this, [this](int, const Args&) { UpdateUI(); }});
    RefreshIfDue();
}

void FBRankPanel::RefreshIfDue() {
    if (FacebookSocialAdapter::S()->isRankDataNeedRefresh()) FacebookSocialAdapter::S()->RefreshRankScore(kRankLimit);
    UpdateUI();
}

void FBRankPanel::UpdateUI() {
    m_LoginButton->node().SetActive(!FacebookSocialAdapter::S()->isPublishLoggedIn());
    // Replaced before `SetDataCount`, since `OnCellRenderer` looks up its rows here.
    m_Users = FacebookSocialAdapter::S()->allGamerUserInfoList();

    const bool hasEntries = !m_Users.empty();
    m_EmptyNote->SetActive(!hasEntries);
    m_ListView->node().SetActive(hasEntries);
    if (hasEntries) m_ListView->SetDataCount(static_cast<int>(m_Users.size()));
    // The flag is stored before the listener runs, so `isReadyToShow` already agrees with what the
    // listener is told. It starts out false, so a first drawing without entries tells nobody.
    if (std::exchange(m_IsReadyToShow, hasEntries) != hasEntries) m_ReadyToShowListener(hasEntries);
}

// The node must carry an `FBRankCell`, and an index beyond `m_Users` throws.
void FBRankPanel::OnCellRenderer(Node& root, int index) {
    Ref(root.GetComponent<FBRankCell>())->Show(*m_Users.at(index), index);
}

}  // namespace Dorvi
