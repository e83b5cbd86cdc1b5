#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "ui/panels/ui_mgr.h"

namespace Engine {
class Template;
}

namespace Dorvi {

/// The manager's record of one instance of a panel: who wants it open, what it has loaded, and how it is shown.
class UIMgr::PanelInfo : public std::enable_shared_from_this<PanelInfo> {
public:
    static constexpr int kNone = -1;

    PanelInfo(UIMgr& manager, const UIData& data, int panelID);

    const UIData& data() const { return m_Data; }
    int uiID() const;
    int panelID() const { return m_PanelID; }
    /// Null until the template has arrived.
    AbstractPanel* abstractPanel() const { return m_Panel; }
    bool isReady() const { return m_Panel != nullptr; }
    /// Whether someone else has destroyed the panel.
    bool isLost() const { return m_PanelState >= ePanelState::Ready && (!m_Panel || m_Panel->isDestroyed()); }

    /// The master that the panel is to be shown under, and the one for which its open hook last ran.
    int nextMaster() const { return m_NextMaster; }
    int currentMaster() const { return m_CurrentMaster; }
    bool hasMaster() const { return m_NextMaster > 0; }
    /// Replaces an earlier request of the same master. The open hook will run again.
    void AddMaster(int master, int sortIndexOffset, Args args);
    /// Given the record's own id, this also withdraws it from the master that it is shown under.
    void RemoveMaster(int panelID);

    int sortIndex() const;
    void SetSortIndex(int index) { m_SortIndex = index; }
    /// A panel that was told to hide does nothing to those below it.
    PanelHideMask hideMask() const;
    void SetCustomVisibleFlag(bool visible);
    void SetStateDirty() { m_IsStateDirty = true; }

    /// Asks for the template, which as a rule arrives inside this call. If it fails, the manager forgets the record.
    void LoadPanelResAsync();
    void AddOpenCallback(PanelListener listener);
    /// Shows the panel or parks it, and tells it so.
    void SetActive(bool visible, bool interactive);
    /// Runs the open hooks, if they have not run for the present master.
    void OpenPanel();
    /// Runs the close hooks. Listeners that still wait are dropped.
    void ClosePanel();
    /// Destroys the panel and lets go of its resources. The record is of no use afterwards.
    void Release();

    void AttachPage(const UIData& data, Node& parent, PageListener listener, bool singleton);
    AbstractPage* FindPage(int uiID);

private:
    enum class ePanelState : uint8_t { UnInit, Loading, Ready, UnVisible, OnlyVisible, Interactive };

    /// One master's request.
    struct OpenParam {
        int MasterID;
        int SortIndexOffset;
        Args args;
    };

    /// A page of which the panel has a single instance, and those who wait for it.
    struct PageWrap {
        int m_UIID;
        Ref<AbstractPage> m_Page;
        Event<AbstractPage*> m_Listeners;
    };

    using TemplateListener = Run<const Template*>;

    const OpenParam* GetOpenInfo(int masterID) const;
    void DropOpenInfo(int masterID);
    void SelectNextMaster();
    void CallOpenCallbck();

    /// The listener gets null after a failure, and is called only while the record exists.
    void LoadTemplate(const UIData& data, const Args& args, TemplateListener listener);
    /// False when no panel came of it.
    bool OnPanelResLoadSuccess(const Template* prefab);
    void Show(bool interactive);
    void Park();

    PageWrap* FindPageWrap(int uiID);
    AbstractPage* OnPageResLoadSuccess(const UIData& data, Node* parent, const Template* prefab);
    AbstractPage* ProcessAttachPage(const UIData& data, Node& copy);
    void DeliverPage(int uiID, AbstractPage* page);

    static void CheckClass(const UIData& data, const AbstractPage& page);

    UIMgr& m_Manager;
    const UIData& m_Data;
    int m_PanelID;
    Ref<AbstractPanel> m_Panel;
    int m_NextMaster = kNone;
    int m_CurrentMaster = kNone;
    /// Oldest first.
    std::vector<OpenParam> m_OpenInfoList;
    int m_SortIndex = kNone;
    Vec3 m_DefaultPos;
    ePanelState m_PanelState = ePanelState::UnInit;
    bool m_CustomVisibleFlag = true;
    bool m_IsStateDirty = false;
    Ref<ResLoader> m_ResLoader;
    Event<AbstractPanel*> m_OpenListeners;
    std::vector<PageWrap> m_PageWrapList;
};

}  // namespace Dorvi
