/*
 * Parses the A/B answer into a map shared by the whole program and answers lookups from it, with
 * the preferences as the second source. A non-empty answer that is parsed without an exception
 * closes the door to later ones.
 */
#include "services/analytics/adapters/tt_event_sender.h"

#include "core/events/event_system.h"
#include "platform/preferences.h"
#include "platform/text/strings.h"

namespace Dorvi {

void TTEventSender::abConfsCallback(std::string_view resultStr) {
    if (resultStr.empty() || m_HasFetchLibraIos) return;
    try {
        m_ABConfDic.clear();
        const std::vector<std::string> items = Platform::Split(Platform::ReplaceAll(resultStr, "\"", ""), '=');
        // With the quotes removed, "a"="1"="b"="2" splits into a, 1, b, 2 and is read in pairs.
        // The bound i + 1 skips a last key without a value.
        for (size_t i = 0; i + 1 < items.size(); i += 2) {
            m_ABConfDic[std::string(Platform::Trim(items[i]))] = Platform::Trim(items[i + 1]);
        }
        if (!m_ABConfDic.empty()) EventSystem::S()->Send(SDKEventID::OnLibraABAllFetch);
        m_HasFetchLibraIos = true;
    } catch (const std::exception& error) {
        Log::e("abconfs exception:{0}", error.what());
    }
}

std::string TTEventSender::GetABTestConf(std::string_view keyName, std::string_view defaultVal) {
    if (const auto found = m_ABConfDic.find(keyName); found != m_ABConfDic.end()) return found->second;
    return Platform::Preferences::GetString(fmt::format("LibraABConfig_{}", keyName), defaultVal);
}

}  // namespace Dorvi
