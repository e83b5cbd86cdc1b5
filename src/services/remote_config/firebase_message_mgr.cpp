#include "services/remote_config/firebase_message_mgr.h"

#include "core/base/log.h"
#include "platform/preferences.h"
#include "platform/time/clock.h"
#include "services/config/sdk_config.h"
#include "services/startup/sdk_mgr.h"

namespace Dorvi {

using Sdk::CloudMessaging;

void FirebaseMessageMgr::Init() {
    if (!SDKConfig::S()->firebaseConfig.messageConfig.isEnable) return;
    SDKMgr::S()->RegisterFilebaseDepInitCB({this, &FirebaseMessageMgr::InitializeFirebase});
}

void FirebaseMessageMgr::InitializeFirebase() {
    m_IsInit = true;
    CloudMessaging::S()->SetTokenRegistrationOnInit(false);
    CloudMessaging::S()->SetMessageListener({this, &FirebaseMessageMgr::OnMessageReceived});
    RegisterDailyTopic();
    Log::i("FirebaseMessageConfig init success");
}

void FirebaseMessageMgr::RegisterDailyTopic() {
    constexpr std::string_view kKey = "DailyTopicKey";
    const std::string last = Platform::Preferences::GetString(kKey);
    Log::i("Already Register Topic{0}", last);

    const std::string today = Platform::Clock::Now().ToString("yyyy-M-d");
    if (last == today) return;
    if (!last.empty()) UnSubcribeTopic(last);
    SubscribeTopic(today);
    Platform::Preferences::SetString(kKey, today);
    Log::i("register success");
}

void FirebaseMessageMgr::SubscribeTopic(std::string_view topic, Action continuation) {
    if (!m_IsInit) return;
    CloudMessaging::S()->Subscribe(topic, std::move(continuation));
    Log::i("Register topic Success");
}

void FirebaseMessageMgr::UnSubcribeTopic(std::string_view topic, Action continuation) {
    if (!m_IsInit) return;
    CloudMessaging::S()->Unsubscribe(topic, std::move(continuation));
    Log::i("UnSubcribeTopic topic Success");
}

void FirebaseMessageMgr::OnMessageReceived(const CloudMessaging::Message& message) {
    if (!message.hasNotification) Log::e("Notification is null");
    if (!message.from.empty()) Log::i("Notification from {0}", message.from);
}

}  // namespace Dorvi
