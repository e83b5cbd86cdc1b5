/*
 * Keeps the class, method and arguments as text and finds the carrier node anew on each call, so
 * nothing is bound while the tables are read.
 */
#include "ui/tutorial/commands/mono_func_call.h"

#include <fmt/core.h>

#include "ui/tutorial/config/guide_config_param_process.h"
#include "ui/tutorial/config/method_registry.h"

namespace Dorvi {

using GuideConfigParamProcess::TextAt;

void MonoFuncCall::SetParam(const Args& param) {
    constexpr size_t kFirstArgument = 3;
    // With fewer than three parameters nothing is stored; a fresh command then has no finder, and
    // its calls give null.
    if (param.size() < kFirstArgument) return;
    m_Finder = GuideConfigParamProcess::FinderAt<UINodeFinder>(param, 0);
    m_TypeName = TextAt(param, 1);
    m_FuncName = TextAt(param, 2);
    m_FuncParam.clear();
    for (size_t i = kFirstArgument; i < param.size(); ++i) m_FuncParam.push_back(TextAt(param, i));
}

std::string MonoFuncCall::ToString() const {
    return fmt::format("Panel:{0},UI:{1}", m_TypeName, m_FuncName);
}

Node* MonoFuncCall::FindNodeInner() const {
    const Node* carrier = m_Finder ? m_Finder->FindNode(true) : nullptr;
    return carrier ? MethodRegistry::Call(*carrier, m_TypeName, m_FuncName, m_FuncParam) : nullptr;
}

}  // namespace Dorvi
