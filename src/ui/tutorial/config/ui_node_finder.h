#pragma once

#include <string>
#include <string_view>

#include "ui/tutorial/config/runtime_param.h"

namespace Dorvi {

/// Finds a node of an open panel. Its parameters are the panel's name and, unless the root is meant, a node path.
class UINodeFinder final : public IUINodeFinder {
public:
    /// Null for a node below the root that is itself switched off.
    static Node* FindTransformInPanel(std::string_view targetPanelName, std::string_view targetUINodePath);

    void SetParam(const Args& pv) override;
    Node* FindNode(bool) override { return FindTransformInPanel(m_TargetPanel, m_TargetUINode); }
    std::string ToString() const;

private:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
};

}  // namespace Dorvi
