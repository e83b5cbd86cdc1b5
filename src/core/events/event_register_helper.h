#pragma once

#include <vector>

#include "core/events/event_system.h"

namespace Dorvi {

/// Remembers what one owner registered on a bus, so that the owner can drop it all at once.
class EventRegisterHelper final : public ICacheAble {
public:
    explicit EventRegisterHelper(EventSystem* eventSystem = nullptr) : m_EventSystem(eventSystem) {}

    EventSystem* eventSystem() const { return m_EventSystem; }
    void SetEventSystem(EventSystem* eventSystem) { m_EventSystem = eventSystem; }

    /// A listener that the bus refuses is somebody else's, and is not remembered.
    void Register(IntKey auto key, const OnEvent& listener) {
        if (m_EventSystem->Register(key, listener)) m_DataList.push_back({static_cast<int>(key), listener});
    }

    void UnRegisterAll();

    /// Also forgets the bus.
    void Reset();
    void OnCacheReset() override { Reset(); }

private:
    struct EventRegisterUnit {
        int key;
        OnEvent listener;
    };

    std::vector<EventRegisterUnit> m_DataList;
    Ref<EventSystem> m_EventSystem;
};

}  // namespace Dorvi
