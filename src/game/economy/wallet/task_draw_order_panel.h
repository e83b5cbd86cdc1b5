#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class ScrollRect;
class Template;
}  // namespace Engine

namespace Tallowin::Game {

/// The history of the daily draws, oldest first.
class TaskDrawOrderPanel final : public PopupAnimBasePanel {
public:
    /// As the first argument, has the wallet screen show its guide when this closes.
    static constexpr int kGuideMarker = 99;

    void OnClickClose() override;
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void FillList();

    Ref<Button> m_BtnClose, m_WalletBtn;
    Ref<Node> m_NoOrderObj;
    Ref<ScrollRect> m_List;
    std::shared_ptr<Template> m_RowTemplate;
    bool isShowGuide = false;
};

}  // namespace Tallowin::Game
