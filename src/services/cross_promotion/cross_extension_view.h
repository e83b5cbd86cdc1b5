#pragma once

#include "services/cross_promotion/app_config_table.h"
#include "ui/lists/list_item_view.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dorvi {

class NetImageView;

/// A card that shows one of the maker's applications and opens its download page. Every element is optional.
class CrossExtensionView final : public IUListItemView {
public:
    /// Nothing happens without an application, or for the one that is showing.
    void SetIdentifyer(const std::optional<ConfigHandler>& data);
    void SetIdentifyer(std::string_view identifyer);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void UpdateUI();
    void OnClickDownloadButton();

    Ref<NetImageView> m_IconImage;
    Ref<NetImageView> m_PreviewImage;
    Ref<Text> m_DescLabel;
    Ref<Text> m_NameLabel;
    Ref<Button> m_DownloadButton;
    /// Whether the card picks an application by itself.
    bool m_AutoShow = false;
    std::optional<ConfigHandler> m_ConfigHandler;
};

}  // namespace Dorvi
