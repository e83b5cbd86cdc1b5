#include "ui/ui_components.h"

#include "ui/lists/list_components.h"
#include "ui/panels/panel_components.h"

namespace Dorvi {

void RegisterUIComponents() {
    RegisterPanelComponents();
    RegisterListComponents();
}

}  // namespace Dorvi
