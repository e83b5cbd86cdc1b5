#pragma once

#include "core/base/singleton.h"
#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Dorvi {

/// Decides how a pool keeps its waiting instances out of sight.
class IGameObjectPoolStrategy {
public:
    virtual ~IGameObjectPoolStrategy() = default;

    /// Once, for the node under which the instances wait.
    virtual void ProcessContainer(Node& container) = 0;
    virtual void OnAllocate(Node& obj) = 0;
    virtual void OnRecycle(Node& obj) = 0;
};

/// The container is inactive, so an instance wakes when its user moves it out.
class DefaultPoolStrategy final : public TSingleton<DefaultPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Node& container) override { container.SetActive(false); }
    void OnAllocate(Node&) override {}
    void OnRecycle(Node&) override {}
};

}  // namespace Dorvi
