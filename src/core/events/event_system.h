#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "core/base/log.h"
#include "core/base/run.h"
#include "core/base/singleton.h"
#include "core/events/event_ids.h"
#include "core/pools/cache_able.h"
#include "engine/base/value.h"

namespace Dorvi {

using OnEvent = Run<int, const Args&>;

/// A synchronous bus whose keys are the members of any enumeration, or plain integers. `S()` is the application's;
/// others are private to whoever makes them. Main thread only.
///
/// Listeners run in the order of registration. One that is added during a send is called by that send; one that is
/// removed during it, or whose owner has gone, is not. An exception ends the send and reaches the sender.
class EventSystem final : public TSingleton<EventSystem>, public ICacheAble {
public:
    EventSystem();

    /// False, with a warning, when an equal listener is already there.
    bool Register(IntKey auto key, OnEvent fun) {
        const bool added = Add(static_cast<int>(key), std::move(fun));
        if (!added) Log::w("Already Register Same Event:{0}", key);
        return added;
    }

    void UnRegister(IntKey auto key, const OnEvent& fun) { Remove(static_cast<int>(key), fun); }

    /// False when nobody has ever registered for the key.
    bool Send(IntKey auto key, const Args& param = {}) { return Fire(static_cast<int>(key), param); }

    /// Drops every listener.
    void OnCacheReset() override;

private:
    class ListenerWrap;

    bool Add(int key, OnEvent fun);
    void Remove(int key, const OnEvent& fun);
    bool Fire(int key, const Args& param);

    std::unordered_map<int, std::shared_ptr<ListenerWrap>> m_AllListenerMap;
};

}  // namespace Dorvi
