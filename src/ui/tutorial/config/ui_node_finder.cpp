/*
 * Finds the node afresh on each call from a stored panel name and path, so no pointer to it is
 * kept here between calls.
 */
#include "ui/tutorial/config/ui_node_finder.h"

#include "core/base/log.h"
#include "ui/tools/ui_finder.h"
#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {

Node* UINodeFinder::FindTransformInPanel(std::string_view targetPanelName, std::string_view targetUINodePath) {
    Node* found = UIFinder::FindInPanel(targetPanelName, targetUINodePath);
    // The root is given even when it is switched off. Below it only the node's own switch counts,
    // not its parents'.
    return found && (targetUINodePath.empty() || found->activeSelf()) ? found : nullptr;
}

void UINodeFinder::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("UINodeFinder Init With Invalid Param.");
    m_TargetPanel = GuideConfigParamProcess::TextAt(pv, 0);
    // A missing path becomes empty text, which means the panel's root.
    m_TargetUINode = GuideConfigParamProcess::TextAt(pv, 1);
}

std::string UINodeFinder::ToString() const {
    return fmt::format("Panel:{0},UI:{1}", m_TargetPanel, m_TargetUINode);
}

}  // namespace Dorvi
