#pragma once

#include "game/prelude.h"
#include "ui/lists/list_item_view.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class PopupAnimBasePanel;
class TaskRecorder;
struct TDTask;

/// One task of the list: the progress towards its level's target, and the button that claims the level for an ad.
class TaskItem final : public IUListItemView {
public:
    void SetItem(PopupAnimBasePanel& panel, const TDTask& conf);
    /// For a task that is not complete: shows the claim button, or else the one that leads back to the game.
    void UpdateBtnView(bool isGetShow);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;

    void OnClickGet();
    void Claim();

    Ref<Text> m_RewardCount, m_TitleText, m_SliderTex;
    Ref<Image> m_SliderImg;
    Ref<Button> m_GetBtn, m_GetedBtn, m_GoGameBtn;

    Ref<PopupAnimBasePanel> m_Panel;
    TaskRecorder* m_Data = nullptr;
    const TDTask* m_Td = nullptr;
    /// The level whose texts are shown.
    int m_Level = 0;
};

}  // namespace Tallowin::Game
