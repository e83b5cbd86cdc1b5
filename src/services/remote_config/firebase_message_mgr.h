#pragma once

#include <string_view>

#include "core/base/singleton.h"
#include "sdk/cloud/cloud.h"

namespace Dorvi {

/// Push messages. At each start the device moves to the topic of that day, so that those who have not come back since
/// a given day can be addressed.
class FirebaseMessageMgr final : public TSingleton<FirebaseMessageMgr> {
public:
    void Init();

    /// These do nothing until the service is set up.
    void SubscribeTopic(std::string_view topic, Action continuation = nullptr);
    void UnSubcribeTopic(std::string_view topic, Action continuation = nullptr);

    void OnMessageReceived(const Sdk::CloudMessaging::Message& message);

private:
    void InitializeFirebase();
    void RegisterDailyTopic();

    bool m_IsInit = false;
};

}  // namespace Dorvi
