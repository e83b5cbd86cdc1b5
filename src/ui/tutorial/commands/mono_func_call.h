#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/tutorial/commands/abstract_guide_command.h"
#include "ui/tutorial/config/ui_node_finder.h"

namespace Dorvi {

/// Calls a method from the `MethodRegistry`. Its parameters are a `UINodeFinder` for the component's node, the class,
/// the method and the method's arguments. As a command it calls once; as a finder it gives the node that is returned.
class MonoFuncCall final : public AbstractGuideCommand, public IUINodeFinder {
public:
    void SetParam(const Args& param) override;
    Node* FindNode(bool) override { return FindNodeInner(); }
    std::string ToString() const;

private:
    void OnStart() override { FindNodeInner(); }
    Node* FindNodeInner() const;

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
};

}  // namespace Dorvi
