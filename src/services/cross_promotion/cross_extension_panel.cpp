/*
 * Fills a list view with one card for each application, by giving the list a count and a renderer
 * that passes each card its handler.
 */
#include "services/cross_promotion/cross_extension_panel.h"

#include "services/cross_promotion/cross_extension_view.h"
#include "ui/lists/list_view.h"

namespace Dorvi {

void CrossExtensionPanel::Bind(Fields& fields) {
    ClosablePanel::Bind(fields);
    fields("m_ListView", m_ListView);
}

void CrossExtensionPanel::OnUIInit() {
    // The base call connects the close button.
    ClosablePanel::OnUIInit();
    m_ListView->SetCellRenderer({this, &CrossExtensionPanel::OnCellRenderer});
}

void CrossExtensionPanel::OnOpen() {
    // Copied before the count is set, because the renderer indexes into this copy.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    m_ListView->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(Node& root, int index) {
    Ref(root.GetComponent<CrossExtensionView>())->SetIdentifyer(m_HandlerList.at(index));
}

}  // namespace Dorvi
