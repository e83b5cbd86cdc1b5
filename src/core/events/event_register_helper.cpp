/*
 * Takes the remembered listeners off the bus, newest first.
 */
#include "core/events/event_register_helper.h"

namespace Dorvi {

void EventRegisterHelper::UnRegisterAll() {
    for (; !m_DataList.empty(); m_DataList.pop_back()) {
        if (m_EventSystem) m_EventSystem->UnRegister(m_DataList.back().key, m_DataList.back().listener);
    }
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    // Cleared last, since the unregistering goes through this pointer.
    m_EventSystem = nullptr;
}

}  // namespace Dorvi
