/*
 * Puts the style, texts and listeners of a message box onto its widgets, and answers a click by
 * running a listener and closing. The OK and the centre button share a handler and a label, as the
 * style shows one of them at most.
 */
#include "ui/panels/built_in/msg_box_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi {

void MsgBoxPanel::SetUIStyle(MsgBoxUIStyle style) {
    if (std::exchange(m_UIStyle, style) != style) UpdateStyle();
}

void MsgBoxPanel::SetTitle(std::string_view title) {
    m_Title->SetText(title);
}

void MsgBoxPanel::SetContext(std::string_view context) {
    m_Context->SetText(context);
}

void MsgBoxPanel::SetOkButtonTitle(std::string_view title) {
    m_OkButtonText->SetText(title.empty() ? "OK" : title);
    // Copies the label after the fallback was applied, so an empty title reads "OK" on both
    // buttons.
    m_CenterButtonText->SetText(m_OkButtonText->text());
}

void MsgBoxPanel::SetCancelButtonTitle(std::string_view title) {
    m_CancelButtonText->SetText(title.empty() ? "Cancel" : title);
}

void MsgBoxPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_Title", m_Title)("m_Context", m_Context);
    fields("m_OkButton", m_OkButton)("m_OkButtonText", m_OkButtonText);
    fields("m_CancelButton", m_CancelButton)("m_CancelButtonText", m_CancelButtonText);
    fields("m_CenterButton", m_CenterButton)("m_CenterButtonText", m_CenterButtonText);
}

void MsgBoxPanel::OnUIInit() {
    m_OkButton->onClick.Add(this, &MsgBoxPanel::OnOkButtonClick);
    m_CenterButton->onClick.Add(this, &MsgBoxPanel::OnOkButtonClick);
    m_CancelButton->onClick.Add(this, &MsgBoxPanel::OnCloseButtonClick);
}

void MsgBoxPanel::UpdateStyle() {
    const bool hasTwoButtons = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    m_Title->node().SetActive(CheckEnable(MsgBoxUIStyle::ShowTitle));
    m_Context->node().SetActive(CheckEnable(MsgBoxUIStyle::ShowContext));
    m_OkButton->node().SetActive(hasTwoButtons);
    m_CancelButton->node().SetActive(hasTwoButtons);
    // Default is 1 + 2 + 8 and shows title, context and the button pair. S_Title_Ok is 1 + 4 and
    // shows title and centre button. With both 4 and 8 set, the centre button stays hidden.
    m_CenterButton->node().SetActive(!hasTwoButtons && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::Answer(const Action& listener) {
    // Must run before the close: the parameter refers to the member that OnClose clears.
    listener();
    CloseSelfPanel();
}

}  // namespace Dorvi
