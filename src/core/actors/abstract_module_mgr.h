#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/actors/abstract_actor.h"

namespace Dorvi {

/// An actor that also knows its modules by the names of their classes. Removing a module does not free its name.
class AbstractModuleMgr : public AbstractActor {
public:
    /// Null for an unknown name, and for a behaviour module that has been destroyed.
    IModule* GetModule(std::string_view name) const;

protected:
    void OnAddCom(ICom& com) override;
    virtual void OnModuleRegister(IModule& /*module*/) {}

private:
    std::map<std::string, Ref<IModule>, std::less<>> m_ModuleMgrMap;
};

}  // namespace Dorvi
