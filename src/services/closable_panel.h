#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "ui/panels/abstract_panel.h"

namespace Dorvi {

/// A panel with a close button. Overrides call the base.
class ClosablePanel : public AbstractPanel {
public:
    void Bind(Fields& fields) override {
        AbstractPanel::Bind(fields);
        fields("m_CloseButton", m_CloseButton);
    }

protected:
    void OnUIInit() override { m_CloseButton->onClick.Add(this, &AbstractPage::CloseSelfPanel); }

    Ref<Button> m_CloseButton;
};

}  // namespace Dorvi
