#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace Engine {

/// What `Scene`, `Node` and `Component` share among themselves.
struct SceneState {
    static SceneState& Get() {
        // Never freed, so that an asset with static storage can still let go of its nodes.
        static auto* state = new SceneState;
        return *state;
    }

    std::unique_ptr<Node> top;
    std::unique_ptr<Node> shelf;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> toUpdate;
    std::vector<Ref<Component>> toLateUpdate;
    std::vector<Ref<Node>> markedNodes;
    std::vector<Ref<Component>> markedComponents;
    size_t nodeCount = 0;
    uint64_t structureVersion = 1;
};

}  // namespace Engine
