/*
 * Passes its canvas's sorting order to the listener taken from the first argument; opening without
 * arguments keeps the listener that is already there.
 */
#include "ui/tutorial/panels/highlight_mask_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Dorvi {

void HighlightMaskPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    m_OnSortingLayerUpdateListener = args[0].Is<Run<int>>() ? args[0].As<Run<int>>() : nullptr;
    OnSortingLayerUpdate();
}

void HighlightMaskPanel::OnSortingLayerUpdate() {
    m_OnSortingLayerUpdateListener(node().GetComponent<Canvas>()->sortingOrder());
}

}  // namespace Dorvi
