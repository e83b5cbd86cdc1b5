#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/log.h"
#include "core/base/singleton.h"
#include "engine/base/callback.h"

namespace Dorvi {

class AbstractGuideCommand;
class IRuntimeParam;
class ITrigger;

/// Makes one kind of a tutorial's members by the class names that its tables use.
template <class Product>
class GuideFactory final : public TSingleton<GuideFactory<Product>> {
public:
    using Creator = Callback<std::shared_ptr<Product>()>;

    /// The first creator of a name stays.
    void RegisterCreator(const std::string& name, Creator creator) {
        if (!m_CreatorMap.emplace(name, std::move(creator)).second) Log::w("Already Add Creator for :{0}", name);
    }

    /// Null for an unknown name.
    std::shared_ptr<Product> Create(std::string_view name) const {
        const auto found = m_CreatorMap.find(name);
        return found == m_CreatorMap.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Creator, std::less<>> m_CreatorMap;
};

using GuideTriggerFactory = GuideFactory<ITrigger>;
using GuideCommandFactory = GuideFactory<AbstractGuideCommand>;
using RuntimeParamFactory = GuideFactory<IRuntimeParam>;

using GuideTriggerCreator = GuideTriggerFactory::Creator;
using GuideCommandCreator = GuideCommandFactory::Creator;
using RuntimeParamCreator = RuntimeParamFactory::Creator;

}  // namespace Dorvi
