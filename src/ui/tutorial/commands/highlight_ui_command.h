#pragma once

#include <optional>

#include "ui/tutorial/commands/target_command.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace Dorvi {

/// Covers the screen with the dark mask and lifts the target over it, where it alone can be touched. The second
/// parameter says whether the mask goes when the step is done. While the target is gone, so is the mask.
class HighlightUICommand final : public TargetCommand {
public:
    void SetParam(const Args& pv) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    void TakeCanvas(Node& target);
    void TakeRaycaster(Node& target);
    void SetMaskOpen(bool open);
    void OnSortingOrderUpdate(int panelOrder);
    void OnTimeReach();

    bool m_NeedClose = true;
    bool m_IsMaskOpen = false;
    Ref<Canvas> m_Canvas;
    /// Nothing when the canvas is the command's own.
    std::optional<int> m_CanvasPreSortingOrder;
    /// Null unless the command added it.
    Ref<GraphicRaycaster> m_GraphicRaycaster;
    /// The mask's sorting order, once it has one.
    std::optional<int> m_PanelOrder;
};

}  // namespace Dorvi
