#pragma once

#include "engine/scene/node.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/panels/abstract_panel.h"

namespace Dorvi {

/// A mask that goes on catching touches when the other panels lose their input, so that none reaches the world.
class GuideMaskPanel final : public AbstractPanel {
protected:
    void OnOpen() override { m_Raycaster = node().GetComponent<GraphicRaycaster>(); }
    void OnClose() override { m_Raycaster = nullptr; }

private:
    void OnUpdate() override {
        if (m_Raycaster) m_Raycaster->SetEnabled(true);
    }

    /// Null while the panel is closed.
    Ref<GraphicRaycaster> m_Raycaster;
};

}  // namespace Dorvi
