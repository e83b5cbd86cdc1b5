/*
 * Keeps one panel's state from the first request to its release. Each request names a master; the
 * one with the highest sort index decides where the panel is sorted and which arguments it opens
 * with. Loading creates the panel, `SetActive` then shows or parks it, and `OpenPanel` runs the
 * open hooks once per chosen master. `SetActive` has to come before `OpenPanel`, which does
 * nothing while the node is inactive. Panel and pages share one resource loader, which is handed
 * back in `Release`.
 */
#include "ui/panels/manager/panel_info.h"

#include <algorithm>

#include "core/base/defines.h"
#include "core/base/e_runner.h"
#include "engine/scene/template.h"
#include "resources/loading/res_loader.h"
#include "ui/panels/registry/ui_data.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi {

UIMgr::PanelInfo::PanelInfo(UIMgr& manager, const UIData& data, int panelID)
    : m_Manager(manager), m_Data(data), m_PanelID(panelID) {}

int UIMgr::PanelInfo::uiID() const {
    return m_Data.uiID();
}

// Dropping the old request and appending the new one makes it the latest, which counts when sort
// indices tie. Ids of zero or below are ignored, in line with `hasMaster`.
void UIMgr::PanelInfo::AddMaster(int master, int sortIndexOffset, Args args) {
    if (master <= 0) return;
    DropOpenInfo(master);
    m_OpenInfoList.push_back({master, sortIndexOffset, std::move(args)});
    SelectNextMaster();
}

// With requests from 7 and 9 and the panel shown under 9, removing 7 only shortens the list.
// Removing 9 moves the panel under 7, and its open hooks run again.
void UIMgr::PanelInfo::RemoveMaster(int panelID) {
    if (panelID <= 0) return;
    if (panelID == m_PanelID) DropOpenInfo(m_NextMaster);
    DropOpenInfo(panelID);
    if (panelID == m_NextMaster || panelID == m_PanelID) SelectNextMaster();
}

const UIMgr::PanelInfo::OpenParam* UIMgr::PanelInfo::GetOpenInfo(int masterID) const {
    const auto found = std::ranges::find(m_OpenInfoList, masterID, &OpenParam::MasterID);
    return found == m_OpenInfoList.end() ? nullptr : &*found;
}

void UIMgr::PanelInfo::DropOpenInfo(int masterID) {
    std::erase_if(m_OpenInfoList, [masterID](const OpenParam& request) { return request.MasterID == masterID; });
}

void UIMgr::PanelInfo::SelectNextMaster() {
    // Requests of masters that no longer have a record go first; the loop below relies on this
    // when it dereferences `FindRecord`.
    std::erase_if(m_OpenInfoList, [this](const OpenParam& request) { return !m_Manager.FindRecord(request.MasterID); });

    const OpenParam* best = nullptr;
    int bestIndex = kNone;
    for (const OpenParam& request : m_OpenInfoList) {
        const int index = m_Manager.FindRecord(request.MasterID)->sortIndex();
        // Among equals the latest request wins.
        if (index < 0 || index < bestIndex) continue;
        best = &request;
        bestIndex = index;
    }
    // Clearing the current master is what makes `OpenPanel` run the hooks again, even when the
    // same master is chosen.
    m_CurrentMaster = kNone;
    m_NextMaster = best ? best->MasterID : kNone;
    // The offset counts only under another master: one at 100 with offset 5 gives 105. A panel
    // that is its own master reads back its own index, so adding the offset there would raise it
    // at each selection. Without any usable request both master and index become `kNone`.
    m_SortIndex = best && m_NextMaster != m_PanelID ? bestIndex + best->SortIndexOffset : bestIndex;
}

// A positive index set on the panel itself overrides the one derived from its master.
int UIMgr::PanelInfo::sortIndex() const {
    const int fixed = m_Panel ? m_Panel->sortIndex() : kNone;
    return fixed > 0 ? fixed : m_SortIndex;
}

PanelHideMask UIMgr::PanelInfo::hideMask() const {
    return m_Panel && m_CustomVisibleFlag ? m_Panel->hideMask() : PanelHideMask::None;
}

void UIMgr::PanelInfo::SetCustomVisibleFlag(bool visible) {
    m_CustomVisibleFlag = visible;
    if (m_Panel) m_Panel->SetCustomVisibleFlag(visible);
}

void UIMgr::PanelInfo::LoadPanelResAsync() {
    // A record loads its panel once; later calls return here.
    if (m_PanelState != ePanelState::UnInit) return;
    m_PanelState = ePanelState::Loading;
    const OpenParam* request = GetOpenInfo(m_NextMaster);
    LoadTemplate(m_Data, request ? request->args : Args(), [this](const Template* prefab) {
        if (!hasMaster()) {
            Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
        } else if (!OnPanelResLoadSuccess(prefab)) {
            m_Manager.m_UIRoot->ReleasePanelSortingOrder(sortIndex());
            m_Manager.Forget(shared_from_this());
        }
    });
}

void UIMgr::PanelInfo::LoadTemplate(const UIData& data, const Args& args, TemplateListener listener) {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("PanelInfo");
    CollectDynamicResource(data, *m_ResLoader, args);

    const auto onLoaded = [weak = weak_from_this(), listener](bool success, IRes& res) {
        // The lock holds the record for the length of the listener, which may make the manager
        // forget it. If the record is already gone, nobody is called.
        if (const Record alive = weak.lock()) listener(success ? res.assetAs<Template>().get() : nullptr);
    };
    if (!m_ResLoader->Add2Load(data.fullPath(), onLoaded)) listener(nullptr);
    // Tested again because the null answer above can lead to the record being forgotten and its
    // loader given up.
    if (m_ResLoader) m_ResLoader->LoadSync();
}

bool UIMgr::PanelInfo::OnPanelResLoadSuccess(const Template* prefab) {
    if (!prefab) {
        Log::e("Failed to Load UI Prefab:{0} Path:{1}", uiID(), m_Data.fullPath());
        return false;
    }
    // Checked on the template, before instantiating, so that a failure leaves no stray copy in the
    // scene.
    if (!prefab->root().GetComponent<AbstractPanel>()) {
        Log::e("Not Find Panel Class In Prefab For Panel:{0}", uiID());
        return false;
    }

    Node& copy = m_Manager.InstantiateUIPrefab(prefab->root());
    m_Manager.InitPanelParem(copy);
    m_Panel = copy.GetComponent<AbstractPanel>();
    m_PanelState = ePanelState::Ready;
    // Taken before the panel is ever parked, as `Show` brings it back to this position.
    m_DefaultPos = copy.localPosition();
    CheckClass(m_Data, *m_Panel);
    m_Panel->SetPanelID(m_PanelID);
    m_Panel->SetUIID(uiID());
    // Passes on a flag that was set while the panel was still loading.
    m_Panel->SetCustomVisibleFlag(m_CustomVisibleFlag);
    m_Manager.SetPanelSortingOrderDirty();
    return true;
}

void UIMgr::PanelInfo::CheckClass(const UIData& data, const AbstractPage& page) {
    // Exact types are compared, so a class derived from the registered one is reported too. The
    // page is used all the same.
    const std::type_info* registered = data.panelClassType().type;
    if (registered && *registered != typeid(page)) {
        Log::e("The class bound to the template differs from the registered one:{0}", data.name());
    }
}

void UIMgr::PanelInfo::AddOpenCallback(PanelListener listener) {
    if (m_Panel) {
        listener(m_Panel);
    } else {
        m_OpenListeners.Add(std::move(listener));
    }
}

void UIMgr::PanelInfo::CallOpenCallbck() {
    // The list is emptied before the calls, so each listener is answered once even if a hook leads
    // back here.
    std::exchange(m_OpenListeners, {}).ForEach([panel = m_Panel](const PanelListener& listener) {
        ERunner::Run(listener, panel.Get());
    });
}

void UIMgr::PanelInfo::SetActive(bool visible, bool interactive) {
    if (!m_Panel) return;
    visible = visible && m_Panel->customVisibleFlag();
    const ePanelState shown = interactive ? ePanelState::Interactive : ePanelState::OnlyVisible;
    const ePanelState state = visible ? shown : ePanelState::UnVisible;
    if (state == m_PanelState && !m_IsStateDirty) return;

    // Stored before `Show`, whose hooks may change the state again and which checks it after
    // activation.
    m_PanelState = state;
    m_IsStateDirty = false;
    if (visible) {
        Show(interactive);
    } else if (m_Panel->node().activeSelf()) {
        Park();
    }
}

void UIMgr::PanelInfo::Show(bool interactive) {
    Node& root = m_Panel->node();
    root.SetActive(true);
    // `OnUIInit` has just run, and may have closed the panel.
    if (!m_Panel || m_PanelState == ePanelState::UnVisible) return;

    UITools::SetGameObjectLayer(root, LayerDefine::LAYER_UI);
    UITools::SetGraphicRaycasterState(root, interactive);
    // The parked position is read from the node, so it has to be given back before the next line
    // overwrites it.
    m_Manager.m_UIRoot->ReleaseFreePos(root.localPosition());
    root.SetLocalPosition(m_DefaultPos);
    ERunner::Run(&AbstractPanel::OnBecomeVisible, m_Panel.Get());
}

void UIMgr::PanelInfo::Park() {
    Node& root = m_Panel->node();
    UITools::SetGameObjectLayer(root, LayerDefine::LAYER_HIDE_UI);
    root.SetLocalPosition(m_Manager.m_UIRoot->RequireNextFreePos());
    ERunner::Run(&AbstractPanel::OnBecomeHide, m_Panel.Get());
}

void UIMgr::PanelInfo::OpenPanel() {
    if (m_NextMaster == m_CurrentMaster || !m_Panel || !m_Panel->node().activeSelf()) return;
    // Recorded before the hooks run, so a nested call does not repeat them, while an `AddMaster`
    // from a hook resets it and brings another run.
    m_CurrentMaster = m_NextMaster;
    const OpenParam* request = GetOpenInfo(m_CurrentMaster);
    if (!request) return;

    // A copy, since the hooks may replace the request.
    m_Panel->OpenWith(Args(request->args));
    CallOpenCallbck();
}

void UIMgr::PanelInfo::ClosePanel() {
    m_OpenListeners.Clear();
    if (m_Panel) m_Panel->OnPanelClose();
}

void UIMgr::PanelInfo::Release() {
    // Makes `hasMaster` false, so a template that arrives later is ignored.
    m_NextMaster = kNone;
    m_OpenListeners.Clear();
    if (m_Panel) m_Panel->node().Destroy();
    m_Panel = nullptr;
    if (m_ResLoader) m_ResLoader->Recycle2Cache();
}

}  // namespace Dorvi
