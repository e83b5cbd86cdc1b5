#pragma once

#include "core/base/run.h"
#include "engine/base/value.h"

namespace Dorvi {

/// A condition of a guide or a step. It can be asked at any time, and reports between `Start` and `Stop`.
class ITrigger : public Object {
public:
    /// Takes the trigger's readiness and the trigger. It may be called inside `Start`, and may call `Stop`.
    using Listener = Run<bool, ITrigger*>;

    virtual bool isReady() const = 0;
    virtual void SetParam(const Args& param) = 0;
    virtual void Start(Listener listener) = 0;
    virtual void Stop() = 0;
};

}  // namespace Dorvi
