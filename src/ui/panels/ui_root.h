#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "ui/panels/panel_contract.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Dorvi {

/// The behaviour on the root of the whole UI. It hands out the sort indexes of the bands, and the places off the
/// screen where hidden panels are parked.
class UIRoot final : public Component {
public:
    static constexpr int TOP_PANEL_INDEX = 10000000;
    static constexpr int GM_PANEL_INDEX = 20000000;
    static constexpr int FLOAT_PANEL_INDEX = 20000001;

    /// The parent of every open panel.
    Node& panelRoot() const { return *m_PanelRoot; }
    /// Inactive, so that a template copied here gets no hook before the manager has bound it.
    Node& hideRoot() const { return *m_HideRoot; }
    Camera& uiCamera() const { return *m_UICamera; }
    Canvas& rootCanvas() const { return *m_RootCanvas; }

    int RequireNextPanelSortingOrder(PanelType type);
    /// Only the index that was granted last in its band can be given back; any other is ignored.
    void ReleasePanelSortingOrder(int sortingIndex);

    Vec3 RequireNextFreePos();
    /// Only the place that was granted last can be given back.
    void ReleaseFreePos(Vec3 position);

    void Bind(Fields& fields) override;

private:
    Ref<Node> m_PanelRoot;
    Ref<Node> m_HideRoot;
    Ref<Camera> m_UICamera;
    Ref<Canvas> m_RootCanvas;
    int m_AutoPanelOrder = 10;
    int m_TopPanelOrder = TOP_PANEL_INDEX;
    Vec3 m_NextFreePos{5000, 5000, 0};
};

}  // namespace Dorvi
