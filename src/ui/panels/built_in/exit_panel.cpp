/*
 * Wires the two buttons: OK asks the runtime to quit, while Cancel and the back key just close the
 * panel.
 */
#include "ui/panels/built_in/exit_panel.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"

namespace Dorvi {

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void ExitPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_OkButton", m_OkButton)("m_CancelButton", m_CancelButton);
}

void ExitPanel::OnUIInit() {
    // Nothing on this path closes the panel itself.
    m_OkButton->onClick.Add(&Runtime::RequestQuit);
    m_CancelButton->onClick.Add(this, &ExitPanel::CloseSelfPanel);
}

}  // namespace Dorvi
