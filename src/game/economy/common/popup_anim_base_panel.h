#pragma once

#include <string>

#include "game/prelude.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Tallowin::Game {

/// The base of the game's popups, which spring open and play a clip before they close.
class PopupAnimBasePanel : public AbstractPanel {
public:
    /// Plays the close clip, whose end closes the panel. From now on the popup swallows every tap.
    virtual void OnClickClose();
    /// From `OnClickClose` until the popup is closed or opened anew.
    bool isClosing() const { return m_IsClosing; }

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    /// A popup that is opened again during its close clip stays. An override calls this first.
    void OnPanelOpen(const Args& args) override;

    /// Gives the image the player's language's version of a lettered sprite, whose name starts with `prefix`.
    void ShowTitle(Image& image, const std::string& prefix);

private:
    void Open();
    void SetClosing(bool closing);
    void Play(const std::string& clip);

    Ref<Animator> m_AnimSelf;
    std::string m_OpenName = "Open";
    std::string m_CloseName = "Close";
    bool m_IsClosing = false;
};

}  // namespace Tallowin::Game
