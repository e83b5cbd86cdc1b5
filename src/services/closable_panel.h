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
        fields("m_BtnClose", m_BtnClose);
    }

protected:
    void OnUIInit() override { m_BtnClose->onClick.Add(this, &AbstractPage::CloseSelfPanel); }

    Ref<Button> m_BtnClose;
};

}  // namespace Dorvi
