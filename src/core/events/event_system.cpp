#include "core/events/event_system.h"

#include <algorithm>
#include <vector>

namespace Dorvi {
namespace {

constexpr size_t kExpectedKeys = 50;

bool IsLive(const OnEvent& listener) {
    return static_cast<bool>(listener);
}

}  // namespace

/// The listeners of one key. Removing one leaves a gap, so that the sends under way keep their places; the gaps
/// close when a listener is added outside any send.
class EventSystem::ListenerWrap {
public:
    bool Add(OnEvent listener) {
        if (m_Sends == 0) std::erase_if(m_EventList, [](const OnEvent& entry) { return !entry; });
        if (listener && std::ranges::count(m_EventList, listener) > 0) return false;
        m_EventList.push_back(std::move(listener));
        return true;
    }

    void Remove(const OnEvent& listener) {
        if (const auto found = std::ranges::find(m_EventList, listener); found != m_EventList.end()) *found = nullptr;
    }

    void Clear() { std::ranges::fill(m_EventList, OnEvent()); }

    void Fire(int key, const Args& param) {
        const Sending sending(m_Sends);
        for (size_t i = 0; i < m_EventList.size(); ++i) {
            if (!m_EventList[i]) continue;
            const bool wasLast = std::none_of(m_EventList.begin() + i + 1, m_EventList.end(), IsLive);
            m_EventList[i](key, param);
            // A last listener that removes itself ends the send: it may have registered again, to be called for ever.
            if (wasLast && m_EventList[i].empty()) return;
        }
    }

private:
    struct Sending {
        explicit Sending(int& sends) : count(++sends) {}
        ~Sending() { --count; }

        int& count;
    };

    std::vector<OnEvent> m_EventList;
    int m_Sends = 0;
};

EventSystem::EventSystem() : m_AllListenerMap(kExpectedKeys) {}

void EventSystem::OnCacheReset() {
    for (const auto& [key, listeners] : m_AllListenerMap) listeners->Clear();
    m_AllListenerMap.clear();
}

bool EventSystem::Add(int key, OnEvent fun) {
    std::shared_ptr<ListenerWrap>& listeners = m_AllListenerMap[key];
    if (!listeners) listeners = std::make_shared<ListenerWrap>();
    return listeners->Add(std::move(fun));
}

void EventSystem::Remove(int key, const OnEvent& fun) {
    if (const auto found = m_AllListenerMap.find(key); found != m_AllListenerMap.end()) found->second->Remove(fun);
}

bool EventSystem::Fire(int key, const Args& param) {
    const auto found = m_AllListenerMap.find(key);
    if (found == m_AllListenerMap.end()) return false;
    // A listener may reset or free the bus.
    const std::shared_ptr<ListenerWrap> listeners = found->second;
    listeners->Fire(key, param);
    return true;
}

}  // namespace Dorvi
