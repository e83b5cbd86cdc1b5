#pragma once

#include "game/economy/common/popup_anim_base_panel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The game-over popup: the score, and the choice between a revive for an ad and a new game. Its one argument is the
/// action that hands back to the game-over line.
class FailPanel final : public PopupAnimBasePanel {
public:
    /// Starts a new game.
    void OnClickClose() override;

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

private:
    void OnClickRevive();
    void OnReviveEarned(bool clicked);

    Ref<Button> m_BtnClose;
    Ref<Button> m_RestartBtn;
    Ref<Text> m_ScoreText;
    Ref<Image> m_TitleImg;
    Action callBack;
};

}  // namespace Tallowin::Game
