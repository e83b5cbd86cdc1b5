#pragma once

#include <map>

#include "services/analytics/event_params.h"

namespace Dorvi {

/// The A/B values of the "tea" channel. No SDK stands behind that channel, so asking it and sending to it do nothing.
class TTEventSender {
public:
    /// Takes the values from a text of the form `"key"="value"="key"="value"`. Only the first answer counts.
    static void abConfsCallback(std::string_view resultStr);
    /// Falls back on the preferences, then on the default.
    static std::string GetABTestConf(std::string_view keyName, std::string_view defaultVal);

    static void GetABTestConfs() {}
    static void TTEventSendV3(std::string_view /*eventName*/, const TextMap&) {}

private:
    static inline bool m_HasFetchLibraIos = false;
    static inline std::map<std::string, std::string, std::less<>> m_ABConfDic;
};

}  // namespace Dorvi
