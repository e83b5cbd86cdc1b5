#pragma once

#include "ui/panels/abstract_page.h"

namespace Dorvi {

/// The behaviour on the root of a screen's template, which `UIMgr` opens, sorts, hides and closes.
///
/// A first opening runs `OnUIInit`, `OnBecomeVisible`, `OnOpen`, `OnPanelOpen`, `OnParamUpdate` and then the
/// opener's listener, all in the manager's next re-sort rather than inside the call that asked for it. A panel may
/// close itself in any of them, and the later ones then do not run.
class AbstractPanel : public AbstractPage {
public:
    /// A positive value fixes the panel's place in the stack.
    virtual int sortIndex() const { return -1; }

    PanelHideMask hideMask() const { return m_HideMask; }
    void SetHideMask(PanelHideMask mask);
    /// Whether the panel wants to be seen. A hidden panel keeps running, parked off the screen.
    bool customVisibleFlag() const { return m_CustomVisibleFlag; }
    void SetCustomVisibleFlag(bool visible);

    /// The frame of the last `OnPanelOpen`.
    int64_t lastOpenFrame() const { return m_LastOpenFrame; }
    /// The first sorting order above this panel's canvases.
    int maxSortingOrder() const { return m_MaxSortingOrder; }
    void SetMaxSortingOrder(int order) { m_MaxSortingOrder = order; }
    bool isOrderDirty() const { return m_IsOrderDirty; }
    /// Makes the next re-sort number the canvases again, even if the panel keeps its place.
    void SetSortingOrderDirty() { m_IsOrderDirty = true; }
    void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
    void UpdateCanvasSortingOrder();

    /// The manager's ways in: they run the opening and the closing hooks of the panel and its pages.
    void OpenWith(const Args& args);
    void OnPanelClose() { SendViewEvent(ViewEvent::OnPanelClose); }

    virtual void OnBecomeHide() {}
    /// Also when a visible panel starts or stops taking input.
    virtual void OnBecomeVisible() {}
    virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
    /// The transition that opened this panel has ended.
    virtual void OnTransitionFinish(bool /*mode*/) {}

    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    /// After `OnOpen`, and again whenever the open panel is given new arguments or a new master.
    virtual void OnPanelOpen(const Args& /*args*/) {}

    void BeforDestroy() override;
    void OnViewEvent(ViewEvent e, const Args& args) override;
    void OnStart() override;

private:
    PanelHideMask m_HideMask = PanelHideMask::None;
    bool m_CustomVisibleFlag = true;
    bool m_HasStart = false;
    bool m_IsOrderDirty = false;
    int m_SortingOrder = -1;
    int m_MaxSortingOrder = -1;
    int64_t m_LastOpenFrame = -1;
};

}  // namespace Dorvi
