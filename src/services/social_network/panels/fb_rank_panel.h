#pragma once

#include "services/closable_panel.h"
#include "services/social_network/facebook_user_info_mgr.h"
#include "ui/lists/list_item_view.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Dorvi {

class FBPhotoView;
class IUListView;

/// One row of the ranking.
class FBRankCell final : public IUListItemView {
public:
    void Show(const UserInfoBase& user, int index);

    void Bind(Fields& fields) override;

private:
    Ref<Text> m_RankLabel;
    Ref<Text> m_NameLabel;
    Ref<Text> m_ScoreLabel;
    Ref<FBPhotoView> m_Photo;
    Ref<Image> m_Background;
    Color m_EvenColor;
    Color m_OddColor;
    Ref<Image> m_Crown;
    /// For the first places.
    std::vector<std::shared_ptr<Sprite>> m_CrownSprites;
};

/// The ranking of the player's friends, and the way to log in for it.
class FBRankPanel final : public ClosablePanel {
public:
    /// Whether the ranking has any entries.
    bool isReadyToShow() const { return m_IsReadyToShow; }
    /// The one listener hears of each change of that.
    void SetReadyToShowListener(Run<bool> listener) { m_ReadyToShowListener = std::move(listener); }

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void RefreshIfDue();
    void UpdateUI();
    void OnCellRenderer(Node& root, int index);

    Ref<Button> m_LoginButton;
    Ref<IUListView> m_ListView;
    Ref<Node> m_EmptyNote;
    FacebookUserInfoMgr::UserList m_Users;
    bool m_IsReadyToShow = false;
    Run<bool> m_ReadyToShowListener;
};

}  // namespace Dorvi
