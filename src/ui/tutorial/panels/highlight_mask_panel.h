#pragma once

#include "ui/panels/abstract_panel.h"

namespace Dorvi {

/// The dark over which a tutorial lifts its target. Its argument is a `Run<int>`, which is told the mask's sorting
/// order at once and after every change.
class HighlightMaskPanel final : public AbstractPanel {
protected:
    void OnPanelOpen(const Args& args) override;
    void OnSortingLayerUpdate() override;

private:
    Run<int> m_OnSortingLayerUpdateListener;
};

}  // namespace Dorvi
