#pragma once

#include "core/base/e_runner.h"
#include "core/base/mono_singleton.h"
#include "core/threads/atomic_event.h"

namespace Dorvi {

/// Gives a per-frame step to objects that are not components.
class AppLoopMgr final : public TMonoSingleton<AppLoopMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[App]/AppLoopMgr"};

    /// Any thread may add and remove listeners, even during the frame. An exception is logged, and the listeners
    /// after the one that threw miss that frame.
    AtomicEvent<> onUpdate;

private:
    void OnUpdate() override { ERunner::Run(onUpdate); }
};

}  // namespace Dorvi
