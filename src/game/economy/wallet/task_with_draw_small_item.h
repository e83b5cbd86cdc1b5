#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The wallet screen's card of the daily ladder: the due step, or the time until midnight when all are paid.
class TaskWithDrawSmallItem final : public Component {
public:
    void Init();
    void Close();

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;

    void ShowDueStep();
    void ShowCountdown(int tick = 0);
    void OnClick();

    Ref<Button> m_Btn;
    Ref<Text> m_BtnTex, m_StepTex, m_DescTex, m_AdCountTex;
    Ref<Node> m_AdObj, m_DoneObj, m_DullObj;
    Ref<Image> m_AdBar;
    int TimerID = 0;
};

}  // namespace Tallowin::Game
