#pragma once

#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dorvi {

/// The parts that a message box shows. Bit flags; two buttons win over one.
enum class MsgBoxUIStyle {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = ShowTitle | ShowOneButton,
    S_Context_OK = ShowContext | ShowOneButton,
    S_Title_Context_OK = ShowTitle | ShowContext | ShowOneButton,
    S_Title_YesNo = ShowTitle | ShowTwoButton,
    S_Context_YesNo = ShowContext | ShowTwoButton,
    Default = ShowTitle | ShowContext | ShowTwoButton,
};

/// The panel behind `MsgBox`. Register it as no singleton, so that a second box does not replace the first.
class MsgBoxPanel final : public AbstractPanel {
public:
    void SetUIStyle(MsgBoxUIStyle style);
    void SetTitle(std::string_view title);
    void SetContext(std::string_view context);
    /// Empty means "OK", and "Cancel".
    void SetOkButtonTitle(std::string_view title);
    void SetCancelButtonTitle(std::string_view title);
    /// Both are forgotten when the panel closes.
    void SetOkListener(Action listener) { m_OkListener = std::move(listener); }
    void SetCancelListener(Action listener) { m_CancelListener = std::move(listener); }

    bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnClose() override { m_OkListener = m_CancelListener = nullptr; }

private:
    void UpdateStyle();
    void OnOkButtonClick() { Answer(m_OkListener); }
    void OnCloseButtonClick() { Answer(m_CancelListener); }
    void Answer(const Action& listener);

    Ref<Text> m_Title;
    Ref<Text> m_Context;
    Ref<Button> m_OkButton;
    Ref<Button> m_CancelButton;
    Ref<Button> m_CenterButton;
    Ref<Text> m_OkButtonText;
    Ref<Text> m_CancelButtonText;
    Ref<Text> m_CenterButtonText;
    Action m_OkListener;
    Action m_CancelListener;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

}  // namespace Dorvi
