#pragma once

#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
}

namespace Dorvi {

/// Asks whether to quit the application. The back key means no.
class ExitPanel final : public AbstractPanel {
public:
    BackKeyCodeResult OnBackKeyDown() override;
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnOpen() override { SendEvent(EngineEventID::OnNeedHideBanner); }
    void OnPanelOpen(const Args&) override { OpenMaskBelow(); }
    void OnClose() override { SendEvent(EngineEventID::OnNeedShowBanner); }

private:
    Ref<Button> m_OkButton;
    Ref<Button> m_CancelButton;
};

}  // namespace Dorvi
