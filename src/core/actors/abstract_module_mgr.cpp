/*
 * Indexes an actor's modules by class name. Attach calls OnAddCom before it wakes a component, so
 * a module can be looked up by the time its awake hook runs.
 */
#include "core/actors/abstract_module_mgr.h"

#include "core/base/log.h"
#include "platform/type_name.h"

namespace Dorvi {

IModule* AbstractModuleMgr::GetModule(std::string_view name) const {
    const auto found = m_ModuleMgrMap.find(name);
    return found != m_ModuleMgrMap.end() ? found->second.Get() : nullptr;
}

void AbstractModuleMgr::OnAddCom(ICom& com) {
    auto* module = dynamic_cast<IModule*>(&com);
    if (!module) return;
    const std::string name = Platform::ShortTypeName(typeid(com));
    // A taken name keeps its first module, and OnModuleRegister is not called for the later one.
    if (!m_ModuleMgrMap.try_emplace(name, module, dynamic_cast<Object&>(com)).second) {
        return Log::e("ModuleMgr Already Add Module:{0}", name);
    }
    OnModuleRegister(*module);
}

}  // namespace Dorvi
