#pragma once

#include "core/engine_names.h"
#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace Dorvi {

/// Work that waits for a place in the loading queue.
class IEnumeratorTask : public Object {
public:
    /// The place is free again when the routine ends or throws, or when the task is gone. The routine is never
    /// resumed after that, so it may use the task freely.
    virtual Routine StartIEnumeratorTask() = 0;
};

class IEnumeratorTaskMgr {
public:
    virtual ~IEnumeratorTaskMgr() = default;
    virtual void PostIEnumeratorTask(IEnumeratorTask* task) = 0;
};

}  // namespace Dorvi
