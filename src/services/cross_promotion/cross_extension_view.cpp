/*
 * Shows one application on a card and opens its download page on a click. The application comes
 * from a caller through SetIdentifyer or, with m_AutoShow, from a random draw at creation; both
 * ways store it before UpdateUI reads its values.
 */
#include "services/cross_promotion/cross_extension_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "resources/downloads/net_image_view.h"
#include "services/remote_config/remote_config_mgr.h"

namespace Dorvi {

void CrossExtensionView::Bind(Fields& fields) {
    fields("m_IconImage", m_IconImage)("m_PreviewImage", m_PreviewImage)("m_DescLabel", m_DescLabel);
    fields("m_NameLabel", m_NameLabel)("m_DownloadButton", m_DownloadButton)("m_AutoShow", m_AutoShow);
}

void CrossExtensionView::OnCreate() {
    if (m_DownloadButton) m_DownloadButton->onClick.Add(this, &CrossExtensionView::OnClickDownloadButton);
    // The draw leaves out this application and can come back empty, and then the card stays as it
    // was.
    if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const std::optional<ConfigHandler>& data) {
    // Handlers are equal when their identifiers are, so a repeated call doesn't refresh the card
    // even if the table's values have changed.
    if (!data || data == m_ConfigHandler) return;
    m_ConfigHandler = data;
    UpdateUI();
}

void CrossExtensionView::SetIdentifyer(std::string_view identifyer) {
    SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifyer));
}

// Dereferences m_ConfigHandler without a check, so it may run only once that is set.
void CrossExtensionView::UpdateUI() {
    if (m_IconImage) m_IconImage->SetImageUrl(m_ConfigHandler->icon());
    if (m_PreviewImage) m_PreviewImage->SetImageUrl(m_ConfigHandler->preview_image());
    if (m_DescLabel) m_DescLabel->SetText(m_ConfigHandler->desc());
    if (m_NameLabel) m_NameLabel->SetText(m_ConfigHandler->name());
}

void CrossExtensionView::OnClickDownloadButton() {
    RemoteConfigMgr::OpenAppDownloadUrl(m_ConfigHandler);
}

}  // namespace Dorvi
