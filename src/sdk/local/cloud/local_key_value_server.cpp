#include <optional>

#include "engine/scene/node.h"
#include "platform/net/loopback_server.h"
#include "platform/text/strings.h"
#include "sdk/cloud/key_value_server.h"
#include "sdk/local/local_services.h"

namespace Sdk {
namespace {

using Platform::Json;
using Platform::LoopbackServer;

/// Answers "/v1/kv/APP/CHANNEL/KEY", with the same values for every application and channel.
LoopbackServer::Reply Answer(const Json& values, const LoopbackServer::Request& request) {
    constexpr std::string_view kRoute = "/v1/kv/";
    if (request.method != "GET" || !request.path.starts_with(kRoute)) return {.status = 404};
    const std::vector<std::string> parts = Platform::Split(request.path.substr(kRoute.size()), '/');
    if (parts.size() < 3) return {.status = 404};

    const std::string key = Platform::Join({parts.begin() + 2, parts.end()}, "/");
    const Json* value = values.Find(key);
    Json reply = Json::Object{{"success", value != nullptr}, {"msg", value ? "ok" : "no such key"}};
    if (value) {
        reply.Set(
            "data",
            Json::Object{{"app", parts[0]}, {"ns", parts[1]}, {"k", key}, {"v", LocalServices::ServedText(*value)}});
    }
    return {.body = reply.Dump(), .contentType = "application/json"};
}

/// Ties the server's threads to the scene, so that they end before the process does.
struct ServerHost final : Engine::Component {
    std::optional<LoopbackServer> server;
};

/// Serves the `keyValues` of `LocalServices`, as they are when its address is first asked for.
class LocalKeyValueServer final : public KeyValueServer {
public:
    std::string baseUrl() override {
        if (!m_Host) {
            Engine::Node& carrier = Engine::Node::Create("KeyValueServer");
            carrier.SetPersistent(true);
            m_Host = carrier.AddComponent<ServerHost>();
        }
        if (!m_Host->server) m_Host->server.emplace(std::bind_front(&Answer, LocalServices::S().keyValues));
        return m_Host->server->Url();
    }

private:
    Engine::Ref<ServerHost> m_Host;
};

}  // namespace

std::unique_ptr<KeyValueServer> KeyValueServer::MakeDefault() {
    return std::make_unique<LocalKeyValueServer>();
}

}  // namespace Sdk
