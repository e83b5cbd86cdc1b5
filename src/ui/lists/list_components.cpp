/*
 * Hands the concrete list classes and the plain row component to the component registry in one
 * call; the abstract IUListView is left out.
 */
#include "ui/lists/list_components.h"

#include "engine/scene/component_registry.h"
#include "ui/lists/diff_size_list_view.h"
#include "ui/lists/grid_list_view.h"
#include "ui/lists/list_item_view.h"
#include "ui/lists/simple_list_view.h"

namespace Dorvi {

void RegisterListComponents() {
    ComponentRegistry::Add<USimpleListView, UGridListView, USimpleDiffSizeListView, UListItemView>();
}

}  // namespace Dorvi
