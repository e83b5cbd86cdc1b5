#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
}

namespace Dorvi {
class IUListView;
}

namespace Tallowin::Game {

/// The task list: a `TaskItem` for each row of the task table.
class TaskPanel final : public PopupAnimBasePanel {
public:
    void GoGame() { CloseSelfPanel(); }
    void RefreshRewards();

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void OnCellRender(Node& cell, int index);

    Ref<Button> m_BtnClose;
    Ref<IUListView> m_LstView;
    Ref<Image> m_TitleImg;
};

}  // namespace Tallowin::Game
