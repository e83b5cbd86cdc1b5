#pragma once

#include <memory>

#include "ui/tutorial/commands/abstract_guide_command.h"
#include "ui/tutorial/config/runtime_param.h"

namespace Dorvi {

/// A command whose first parameter finds the node that it acts on. When there is no such node it stays idle.
class TargetCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& pv) override;

protected:
    Node* FindTarget() const { return m_Finder ? m_Finder->FindNode(false) : nullptr; }

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

}  // namespace Dorvi
