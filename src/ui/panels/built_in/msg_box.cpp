/*
 * Gathers a box's values in a builder and fills the panel from a copy once it has opened.
 * MsgBox::Show passes every call through one shared builder, which resets itself.
 */
#include "ui/panels/built_in/msg_box.h"

#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void MsgBox::MsgBoxBuilder::Show() {
    // Copied by value, because the listener runs in a later re-sort, when the builder may already
    // be reset or hold the next box.
    const PanelListener fill = [values = *this](AbstractPanel* opened) {
        if (auto* panel = dynamic_cast<MsgBoxPanel*>(opened)) values.Fill(*panel);
    };
    if (m_AutoReset) Reset();
    UIMgr::S()->OpenTopPanel(EngineUI::MsgBoxPanel, fill);
}

void MsgBox::MsgBoxBuilder::Fill(MsgBoxPanel& panel) const {
    panel.SetUIStyle(m_UIStyle);
    panel.SetTitle(m_Title);
    panel.SetContext(m_Context);
    panel.SetOkListener(m_OkListener);
    panel.SetCancelListener(m_CancelListener);
    panel.SetOkButtonTitle(m_OKButtonTitle);
    panel.SetCancelButtonTitle(m_CancelButtonTitle);
    panel.SetHideMask(m_IsModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
}

void MsgBox::Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style, Action okCallback,
                  Action cancelCallback, std::string okTitle, std::string cancelTitle) {
    // Every value is set here, the style included, so nothing carries over from the box before.
    m_TempBuilder.SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(std::move(okCallback))
        .SetCancelListener(std::move(cancelCallback))
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

}  // namespace Dorvi
