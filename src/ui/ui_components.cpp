/*
 * Calls each UI area's own registration in turn, so a new component belongs in its area's function
 * and only a new area needs a line here.
 */
#include "ui/ui_components.h"

#include "ui/lists/list_components.h"
#include "ui/panels/panel_components.h"
#include "ui/tutorial/tutorial_components.h"
#include "ui/widgets/widget_components.h"
#include "ui/world/world_components.h"

namespace Dorvi {

void RegisterUIComponents() {
    RegisterPanelComponents();
    RegisterListComponents();
    RegisterWidgetComponents();
    RegisterWorldComponents();
    RegisterTutorialComponents();
}

}  // namespace Dorvi
