// Pages that are attached inside an open panel.

#include <algorithm>

#include "engine/scene/template.h"
#include "ui/panels/manager/panel_info.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi {

// The first check that fails is logged and the listener is dropped uncalled, so callers get no
// answer after a failure. The local `record` also keeps the panel's record alive should a listener
// close the panel during the call.
void UIMgr::AttachPage(int panelID, UIKey uiID, Node* parent, PageListener listener, bool singleton) {
    const Record record = FindRecord(panelID);
    const UIData* data = UIDataTable::Get(uiID);
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
    } else if (!record) {
        Log::e("Not Find Panel To Attach Page:{0}", panelID);
    } else if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:{0}", uiID.value);
    } else {
        record->AttachPage(*data, *parent, std::move(listener), singleton);
    }
}

// Finds singleton pages only, since others never enter the list. The result is also null while
// such a page is still loading.
AbstractPage* UIMgr::FindPanelPage(int panelID, UIKey uiID) const {
    const Record record = FindRecord(panelID);
    return record ? record->FindPage(uiID.value) : nullptr;
}

void UIMgr::PanelInfo::AttachPage(const UIData& data, Node& parent, PageListener listener, bool singleton) {
    if (singleton) {
        if (AbstractPage* page = FindPage(data.uiID())) return listener(page);
        // An entry without a page means that a load is under way. The first caller starts it and
        // later ones just queue, so two quick calls give one page and two answers.
        const bool isUnderWay = FindPageWrap(data.uiID()) != nullptr;
        if (!isUnderWay) m_PageWrapList.push_back({data.uiID(), {}, {}});
        // Looked up afresh because `push_back` may have moved the entries.
        FindPageWrap(data.uiID())->m_Listeners.Add(listener);
        if (isUnderWay) return;
    }
    // The parent is held through a `Ref`, so one destroyed before the template arrives reads as
    // null and is rejected.
    LoadTemplate(data, {}, [this, &data, parent = Ref(parent), listener, singleton](const Template* prefab) {
        AbstractPage* page = OnPageResLoadSuccess(data, parent, prefab);
        if (singleton) {
            DeliverPage(data.uiID(), page);
        } else if (page) {
            listener(page);
        }
    });
}

AbstractPage* UIMgr::PanelInfo::FindPage(int uiID) {
    const PageWrap* wrap = FindPageWrap(uiID);
    return wrap ? wrap->m_Page.Get() : nullptr;
}

// The pointer leads into the vector and holds only until the list changes, which the next lookup
// may cause by erasing.
UIMgr::PanelInfo::PageWrap* UIMgr::PanelInfo::FindPageWrap(int uiID) {
    // A page that was destroyed can be attached anew.
    std::erase_if(m_PageWrapList, [](const PageWrap& wrap) { return wrap.m_Page.id() && !wrap.m_Page; });
    const auto found = std::ranges::find(m_PageWrapList, uiID, &PageWrap::m_UIID);
    return found == m_PageWrapList.end() ? nullptr : &*found;
}

AbstractPage* UIMgr::PanelInfo::OnPageResLoadSuccess(const UIData& data, Node* parent, const Template* prefab) {
    if (!hasMaster()) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
    } else if (!prefab || !parent) {
        Log::e("Failed to Attach Page!");
    } else if (!m_Panel) {
        Log::e("AttachPage Failed To Find Panel:{0}", m_PanelID);
    } else {
        Node& copy = m_Manager.InstantiateUIPrefab(prefab->root());
        InitOpenUIParam(copy, *parent);
        return ProcessAttachPage(data, copy);
    }
    return nullptr;
}

AbstractPage* UIMgr::PanelInfo::ProcessAttachPage(const UIData& data, Node& copy) {
    m_Panel->SetSortingOrderDirty();
    m_Manager.SetPanelSortingOrderDirty();
    // A page added to a parked panel takes the hidden layer along with it; `Show` sets the layer
    // anew from the panel's root.
    UITools::SetGameObjectLayer(copy, m_Panel->node().layer());
    UITools::SetGraphicRaycasterState(copy, m_PanelState != ePanelState::OnlyVisible);

    auto* page = copy.GetComponent<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:{0}", data.uiID());
        copy.SetActive(true);
        return nullptr;
    }
    CheckClass(data, *page);
    // Set before activation, since that can run `OnUIInit`.
    page->SetUIID(data.uiID());
    page->SetParentPage(m_Panel);
    copy.SetActive(true);
    // In a panel that has not been shown yet the page has had no `OnUIInit`; it will open with the panel.
    if (copy.activeInHierarchy() || m_Panel->hasOpen()) page->OpenPage();
    return page;
}

// After a failure the entry goes together with its waiting listeners, so a later attach starts a
// new load.
void UIMgr::PanelInfo::DeliverPage(int uiID, AbstractPage* page) {
    PageWrap* wrap = FindPageWrap(uiID);
    if (!page) {
        std::erase_if(m_PageWrapList, [uiID](const PageWrap& failed) { return failed.m_UIID == uiID; });
    } else if (wrap) {
        wrap->m_Page = page;
        // The listeners are moved out first: one of them may attach another page, which can move
        // the entry that `wrap` points to.
        std::exchange(wrap->m_Listeners, {})(page);
    }
}

}  // namespace Dorvi
