#pragma once

#include <vector>

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class DailyCheckInItem;

/// The daily check-in: days with enough rewarded ads earn cash orders, which never touch the balance.
class DailyCheckInPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

private:
    Ref<Button> m_BtnClose;
    Ref<Image> m_TitleImg;
    Ref<Text> m_AdTex;
    Ref<Image> m_AdSliderImg;
    std::vector<Ref<DailyCheckInItem>> m_ItmeList;
    /// Shown when no item is left.
    Ref<Node> m_AllDoneObj;
};

}  // namespace Tallowin::Game
