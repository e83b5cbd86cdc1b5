#pragma once

#include <array>

#include "core/engine_names.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"

namespace Dorvi {

/// The debug panel of the rewards facade: each button sends one request and logs the answer. It is no registered
/// panel; put the template "RichOXDemo" into any screen to use it.
class RichOXDemo final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr size_t kButtonCount = 17;

    void SetOpen(bool open);
    /// What the buttons do, in their order.
    std::array<Action, kButtonCount> Requests();

    bool m_Open = false;
    Ref<Button> m_DemoBtn;
    Ref<CanvasGroup> m_DemoGroup;
    Ref<InputField> m_TaskIDInputField, m_RealNameInputField, m_CardInputField, m_PhoneInputField;
    std::array<Ref<Button>, kButtonCount> m_Buttons;
};

}  // namespace Dorvi
