#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/base/mono_singleton.h"
#include "core/events/event_system.h"
#include "ui/panels/abstract_panel.h"
#include "ui/panels/ui_root.h"

namespace Dorvi {

class UIData;

/// Opens, sorts, hides, caches and closes every panel.
///
/// A panel is open for as long as it has a master: itself when it was opened on its own, or another panel that it
/// depends on. It is shown under the highest of them. Opening only records the wish; the hooks run in the next
/// re-sort, within a frame. Closing happens at once. Hooks and listeners may open and close whatever they like.
///
/// A `uiID` names a registered template, a `panelID` one instance of it.
class UIMgr final : public TMonoSingleton<UIMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/UIMgr"};

    /// Whether to destroy a panel, by its panel id and its registered id.
    using PanelCloseFilter = Callback<bool(int, int)>;

    /// The step between the sorting orders of two canvases, which leaves room for effects between them.
    static constexpr int CANVAS_OFFSET = 10;

    /// Following it throws when the root could not be loaded.
    Ref<UIRoot> uiRoot() const { return m_UIRoot; }
    /// The bus of view events, whose keys are panel ids.
    EventSystem* uiEventSystem() { return &m_UIEventSystem; }

    /// An open singleton moves to the top of its band and takes the new arguments. The listener is called at once
    /// when the panel exists already, and otherwise after its open hook; never if the panel fails to load or is
    /// closed first. Mind that a listener needs the `args` after it.
    void OpenPanel(UIKey uiID, PanelType panelType, PanelListener listener, Args args);
    void OpenPanel(UIKey uiID, PanelListener listener, Args args);
    void OpenPanel(UIKey uiID, Args args = {});
    void OpenTopPanel(UIKey uiID, PanelListener listener = nullptr, Args args = {});
    void OpenBottomPanel(UIKey uiID, PanelListener listener = nullptr, Args args = {});
    /// Opens a panel with `panelID` as its master, sorted one step above it, or `sortIndexOffset` steps.
    void OpenDependPanel(int panelID, UIKey uiID, PanelListener listener, Args args);
    void OpenDependPanel(int panelID, UIKey uiID, PanelListener listener, int sortIndexOffset, Args args);

    /// A panel that still has another master stays open under it. Dependants left without a master close too.
    void ClosePanel(AbstractPanel* panel);
    void ClosePanelAsUIID(UIKey uiID);
    void CloseDependPanel(int master, UIKey uiID);
    /// Closes the master that the panel is shown under, or the last of its chain of masters.
    void CloseParentPanel(AbstractPanel* panel, bool allParent);
    /// Destroys the open panels that the filter accepts, but not their dependants, and every cached panel.
    void DestroyAllPanel(const PanelCloseFilter& filter = nullptr);
    /// For a panel whose node is destroyed by someone else.
    void OnPanelForceDestroy(AbstractPanel* panel);

    /// Grants and withdraws one more place in the cache. `clean` destroys the cached panels left without any.
    void ShortCachePanel(UIKey uiID);
    void UnShortCachePanel(UIKey uiID, bool clean = true);

    /// The highest open panel of that id, which may not have had its hooks yet; null when there is none.
    template <class T = AbstractPanel>
    T* FindPanel(UIKey uiID) const {
        return dynamic_cast<T*>(FindAnyPanel(uiID));
    }
    bool HasPanelActiveInScene(UIKey uiID) const { return FindAnyPanel(uiID) != nullptr; }
    /// The registered id of the highest panel that is in the filter (`white`) or not in it; -1 when there is none.
    int FindTopPanel(std::span<const int> filter = {}, bool white = false) const;
    /// Whether an open panel is drawn above this one. Toasts, the mask, the game's main and world panels and the
    /// `ignored` ones do not count.
    bool HasTopPanelInPanel(UIKey uiID, std::initializer_list<UIKey> ignored = {}) const;
    /// Bottom to top, as of the last re-sort.
    std::vector<AbstractPanel*> activePanels() const;

    /// Loads a page into an open panel, under `parent`. A single instance is made once and handed to all who ask.
    void AttachPage(int panelID, UIKey uiID, Node* parent, PageListener listener = nullptr, bool singleton = true);
    AbstractPage* FindPanelPage(int panelID, UIKey uiID) const;

    void SetPanelVisible(AbstractPanel* panel, bool visible);
    void SetPanelVisible(UIKey uiID, bool visible);
    /// Acts on all panels as if one above them asked for it.
    PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
    void SetTopPanelHideMask(PanelHideMask mask);
    void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
    /// Makes the next re-sort set the panel's layer, input and place again, after someone else has changed them.
    void SetPanelStateDirtyByPanelId(int panelID);

    IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
    /// The logger is an `Object`, and is forgotten when it goes.
    void SetPanelEventLogger(IPanelEventLogger* logger);
    void LogPanelOpen(const std::string& panelName, PanelEventLogType type);
    void LogPanelClose(const std::string& panelName, PanelEventLogType type);

    /// Queues on the loader what the entry's class wants loaded for these arguments.
    static void CollectDynamicResource(const UIData& data, ResLoader& loader, const Args& args);

    void OnSingletonInit() override;
    void Bind(Fields& fields) override;

private:
    class PanelInfo;
    /// Shared so that a record outlives the hooks that close it.
    using Record = std::shared_ptr<PanelInfo>;

    void OnUpdate() override { ReSortIfDue(); }
    void OnLateUpdate() override { ReSortIfDue(); }

    Record LoadPanelInfo(UIKey uiID);
    void RequestPanel(const Record& record, PanelListener listener);
    int nextPanelID() { return ++m_NextPanelID; }
    /// An inactive copy under the hide root, where it gets no hook.
    Node& InstantiateUIPrefab(const Node& prefab) const;
    /// These move a copy under the panel root, or under `parent`, with the layout that it had.
    void InitPanelParem(Node& copy) const { InitOpenUIParam(copy, m_UIRoot->panelRoot()); }
    static void InitOpenUIParam(Node& copy, Node& parent) { copy.SetParent(&parent); }
    Record FindRecord(int panelID) const;
    static Record FindLast(const std::vector<Record>& records, UIKey uiID);
    bool IsActive(const PanelInfo& record) const;
    /// Copies of the list, for walks that run hooks.
    std::vector<Record> ActiveRecords() const { return m_ActivePanelInfoList; }
    std::vector<Record> ActiveRecordsTopFirst() const {
        return {m_ActivePanelInfoList.rbegin(), m_ActivePanelInfoList.rend()};
    }
    AbstractPanel* FindAnyPanel(UIKey uiID) const;

    bool isReSortDue() const { return m_PanelSortingOrderDirty || m_IsPanelInfoListChange; }
    void ReSortIfDue();
    /// False when a hook has made another round necessary.
    bool ReSortPanel();
    void AssignSortingOrders();
    void ApplyHideMasks();
    void OnBackKeyDown(int key, const Args& args);

    void ClosePanelInfo(const Record& record);
    bool ShouldCache(const PanelInfo& record) const;
    void RemoveRecord(const Record& record);
    /// Drops a record without any hook, and closes its dependants.
    void Forget(const Record& record);
    void ForgetLostPanels();
    void RemoveMaster(int master);
    void CheckNeedClosePanel(int panelID);
    void CloseOrphans();
    void DestroyCachedPanels(bool (*isUnwanted)(const PanelInfo&));

    EventSystem m_UIEventSystem;
    Ref<UIRoot> m_UIRoot;
    int m_NextPanelID = 0;
    /// Lowest first after a re-sort; records added since are at the end.
    std::vector<Record> m_ActivePanelInfoList;
    /// Oldest first.
    std::vector<Record> m_CachedPanelList;
    bool m_PanelSortingOrderDirty = false;
    bool m_IsPanelInfoListChange = false;
    PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
    Ref<IPanelEventLogger> m_PanelEventLogger;
};

}  // namespace Dorvi
