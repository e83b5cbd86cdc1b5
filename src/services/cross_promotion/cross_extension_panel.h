#pragma once

#include "services/closable_panel.h"
#include "services/cross_promotion/app_config_table.h"

namespace Dorvi {

class IUListView;

/// Lists all the maker's applications, this one included.
class CrossExtensionPanel final : public ClosablePanel {
public:
    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;
    void OnCellRenderer(Node& root, int index);

    Ref<IUListView> m_ListView;
    std::vector<ConfigHandler> m_HandlerList;
};

}  // namespace Dorvi
