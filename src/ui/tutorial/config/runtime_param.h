#pragma once

#include "core/engine_names.h"
#include "engine/base/value.h"

namespace Engine {
class Node;
}

namespace Dorvi {

/// A parameter in a tutorial's tables that is worked out only when it is used.
class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;

    virtual void SetParam(const Args& param) = 0;
};

class IUINodeFinder : public IRuntimeParam {
public:
    /// Null when the node is not there now. `search` is set by those who are only waiting for it.
    virtual Node* FindNode(bool search) = 0;
};

}  // namespace Dorvi
