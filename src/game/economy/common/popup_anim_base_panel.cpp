/*
 * Runs a popup's open and close clips around one flag. Closing takes two steps: a tap sets the
 * flag, turns off input and starts the close clip, and the end of that clip closes the panel.
 * Opening the popup in between clears the flag and starts the open clip.
 */
#include "game/economy/common/popup_anim_base_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"
#include "game/economy/common/panel_helpers.h"

namespace Tallowin::Game {

void PopupAnimBasePanel::OnClickClose() {
    // A second call would start the clip over and put off its end.
    if (m_IsClosing) return;
    // Without an animator there is no clip whose end could close the panel.
    if (!m_AnimSelf) return CloseSelfPanel();
    SetClosing(true);
    Play(m_CloseName);
}

void PopupAnimBasePanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_AnimSelf", m_AnimSelf)("m_OpenName", m_OpenName)("m_CloseName", m_CloseName);
}

void PopupAnimBasePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (!m_AnimSelf) m_AnimSelf = node().GetComponent<Animator>();
}

void PopupAnimBasePanel::OnOpen() {
    AbstractPanel::OnOpen();
    Open();
}

void PopupAnimBasePanel::OnPanelOpen(const Args& args) {
    AbstractPanel::OnPanelOpen(args);
    // A fresh opening gets its clip from `OnOpen`, so only an interrupted close needs one here.
    if (m_IsClosing) Open();
}

void PopupAnimBasePanel::ShowTitle(Image& image, const std::string& prefix) {
    ShowLettering(*this, image, prefix);
}

void PopupAnimBasePanel::Open() {
    SetClosing(false);
    Play(m_OpenName);
}

void PopupAnimBasePanel::SetClosing(bool closing) {
    m_IsClosing = closing;
    auto* group = node().GetComponent<CanvasGroup>();
    if (!group) group = &node().AddComponent<CanvasGroup>();
    group->SetInteractable(!closing);
}

void PopupAnimBasePanel::Play(const std::string& clip) {
    if (!m_AnimSelf) return;
    m_AnimSelf->Rebind();
    m_AnimSelf->Play(clip);
}

}  // namespace Tallowin::Game
