/*
 * Resolves paths to nodes, below a given parent or below a panel looked up by name through the
 * data table and the manager.
 */
#include "ui/tools/ui_finder.h"

#include "core/base/log.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi::UIFinder {
namespace {

Node* FindOrLog(Node* parent, std::string_view path, std::string_view complaint) {
    // The parent may itself come from a lookup that failed and was logged, as in FindInChild, so
    // null passes through quietly.
    if (!parent) return nullptr;
    Node* node = parent->Find(path);
    if (!node) Log::e(complaint, path);
    return node;
}

}  // namespace

Node* FindTransform(Node* parent, std::string_view path) {
    return FindOrLog(parent, path, "Error Not Find Obj:{0}");
}

Node* FindInPanel(std::string_view panelName, std::string_view path) {
    const UIData* data = UIDataTable::Get(panelName);
    const AbstractPanel* panel = data ? UIMgr::S()->FindPanel(data->uiID()) : nullptr;
    if (!panel) return nullptr;
    return path.empty() ? &panel->node() : panel->node().Find(path);
}

Node* FindCarrier(Node* parent, std::string_view path) {
    return FindOrLog(parent, path, "Error Not Find Compoment:{0}");
}

Node* FindBranch(Node* parent, std::string_view path) {
    Node* child = FindTransform(parent, path);
    // This entry is written for a null parent too, which the shared helper passes over in silence.
    if (!child) Log::e("Error Not Find:{0}", path);
    return child;
}

}  // namespace Dorvi::UIFinder
