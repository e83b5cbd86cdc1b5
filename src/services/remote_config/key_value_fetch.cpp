#include "services/remote_config/key_value_fetch.h"

#include "core/base/log.h"
#include "platform/json_record.h"
#include "platform/net/http_client.h"
#include "sdk/cloud/key_value_server.h"

namespace Dorvi {
namespace {

constexpr double kTimeoutSeconds = 15;
constexpr int kRetries = 3;
constexpr double kRetryDelaySeconds = 5;
constexpr size_t kMaxReplyBytes = 4 << 20;

struct RemoteConfData {
    void MapJson(Platform::JsonFields& fields) { fields("v", v); }

    std::string v;
};

struct RemoteConfResponse {
    void MapJson(Platform::JsonFields& fields) { fields("success", success)("data", data); }

    bool success = false;
    RemoteConfData data;
};

void HandleReply(const Platform::HttpResponse& response, const Run<const std::string&>& responseCallback) {
    const std::optional<std::string> value = CustomExtensions::ReadRemoteConfReply(response);
    if (!value) return;
    try {
        responseCallback(*value);
    } catch (const std::exception& error) {
        Log::e("remote conf :{0}", error.what());
    }
}

}  // namespace

void CustomExtensions::FetchRemoteConfParams(std::string_view appName, std::string_view key,
                                             Run<const std::string&> responseCallback, std::string_view channelId,
                                             std::string_view baseUrl, Platform::HttpHeaders headers) {
    try {
        const std::string address = baseUrl.empty() ? Sdk::KeyValueServer::S()->baseUrl() : std::string(baseUrl);
        Platform::HttpClient::S().Send(
            GetRequestHelper_GetRemoteConf(appName, key, channelId, address, std::move(headers)),
            [responseCallback](const Platform::HttpResponse& response) { HandleReply(response, responseCallback); });
    } catch (const std::runtime_error& error) {
        Log::e(error.what());
    }
}

std::optional<std::string> CustomExtensions::ReadRemoteConfReply(const Platform::HttpResponse& response) {
    if (response.status == 0) {
        Log::e(response.error);
        return std::nullopt;
    }
    if (response.status != 200 || !response.ok()) {
        Log::e("{0} >>> {1}", response.status, response.error);
        return std::nullopt;
    }
    try {
        auto reply = Platform::FromJson<RemoteConfResponse>(Platform::Json::Parse(response.body));
        if (reply.success && !reply.data.v.empty()) return std::move(reply.data.v);
    } catch (const std::exception& error) {
        Log::e("remote conf :{0}", error.what());
    }
    return std::nullopt;
}

Platform::HttpRequest CustomExtensions::GetRequestHelper_GetRemoteConf(std::string_view appName, std::string_view key,
                                                                       std::string_view channelId,
                                                                       std::string_view baseUrl,
                                                                       Platform::HttpHeaders headers) {
    using Platform::EscapeUrl;
    headers.emplace_back("Content-Type", "application/json");
    return {.url = fmt::format("{}/v1/kv/{}/{}/{}", baseUrl, EscapeUrl(appName), EscapeUrl(channelId), EscapeUrl(key)),
            .headers = std::move(headers),
            .timeoutSeconds = kTimeoutSeconds,
            .retries = kRetries,
            .retryDelaySeconds = kRetryDelaySeconds,
            .maxResponseBytes = kMaxReplyBytes};
}

}  // namespace Dorvi
