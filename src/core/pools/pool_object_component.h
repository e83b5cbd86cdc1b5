#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// A base for the behaviour of a pooled node.
class PoolObjectComponent : public Component {
public:
    /// Clears the state of one use, when the node goes back to its pool.
    virtual void OnReset2Cache() {}
};

}  // namespace Dorvi
