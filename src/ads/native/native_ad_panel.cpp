/*
 * Shows the ad of the handler named in the first argument, and finds or makes, by name, the one
 * node that holds handlers.
 */
#include "ads/native/native_ad_panel.h"

#include "ads/native/native_ad_view.h"
#include "engine/scene/fields.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

void NativeAdPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_AdView", m_AdView);
}

void NativeAdPanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return CloseSelfPanel();
    // The length is checked first: with a name alone, `load` is false and the handler's present ad
    // is shown.
    m_AdView->ShowAd(args[0].As<std::string>(), args.size() > 1 && args[1].As<bool>());
}

Node& NativeAdHandlerPanel::Open() {
    constexpr const char* kName = "NativeAdHandler";
    Node* parent = UIMgr::S()->uiRoot()->panelRoot().parent();
    Node* holder = parent->Find(kName);
    return holder ? *holder : Node::Create(kName, parent);
}

void NativeAdHandlerPanel::OnOpen() {
    Open();
    CloseSelfPanel();
}

}  // namespace Dorvi
