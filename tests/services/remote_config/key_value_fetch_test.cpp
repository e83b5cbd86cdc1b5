#include "services/remote_config/key_value_fetch.h"

#include <atomic>

#include "platform/net/http_client.h"
#include "platform/net/loopback_server.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using Platform::LoopbackServer;
using testing::ElementsAre;

constexpr char kFound[] = R"({"success": true, "data": {"v": "value"}})";

class KeyValueFetchTest : public Testing::ServicesTest {
protected:
    /// Fetches, and runs until the request has ended for good.
    void Fetch(std::string_view key, std::string_view baseUrl, Platform::HttpHeaders headers = {}) {
        const auto take = [this](const std::string& value) { m_Values.push_back(value); };
        CustomExtensions::FetchRemoteConfParams("app", key, take, "all", baseUrl, std::move(headers));
        EXPECT_TRUE(RunUntil([] { return !Platform::HttpClient::S().hasPending(); }, 16));
    }

    std::vector<std::string> m_Values;
};

TEST_F(KeyValueFetchTest, TheEmbeddedServerAnswersFromTheSettings) {
    Sdk::LocalServices::S().keyValues = Platform::Json::Parse(R"({"object": {"a": 1}, "a/b?c": "text", "empty": ""})");
    for (const char* key : {"object", "a/b?c", "empty", "missing"}) Fetch(key, "");
    EXPECT_THAT(m_Values, ElementsAre(R"({"a":1})", "text"));
}

TEST_F(KeyValueFetchTest, AServerErrorIsRetriedAfterAPause) {
    std::atomic<int> requests = 0;
    const LoopbackServer server([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        EXPECT_EQ(request.target, "/v1/kv/app/all/a%2Fb");
        EXPECT_EQ(request.Header("X-Group") + request.Header("Content-Type"), "Bapplication/json");
        return {.status = ++requests == 1 ? 500 : 200, .body = kFound};
    });
    Fetch("a/b", server.Url(), {{"X-Group", "B"}});
    EXPECT_THAT(m_Values, ElementsAre("value"));
    EXPECT_NEAR(m_Clock.elapsed().totalSeconds(), 5, 0.2);
}

TEST_F(KeyValueFetchTest, AfterThreeRetriesTheCallerKeepsItsDefaults) {
    std::atomic<int> requests = 0;
    std::string deadAddress;
    {
        const LoopbackServer server([&](const auto&) {
            ++requests;
            return LoopbackServer::Reply{.status = 500, .body = kFound};
        });
        ExpectError("500 >>> ");
        Fetch("k", server.Url());
        deadAddress = server.Url();
    }
    EXPECT_EQ(requests, 4);

    ExpectError("connect");
    Fetch("k", deadAddress);
    EXPECT_TRUE(m_Values.empty());
}

TEST_F(KeyValueFetchTest, GarbageIsLoggedAndNotDelivered) {
    ExpectError("remote conf :");
    for (const char* body : {"<html>", "[]", R"({"success": true, "data": {"v": 1}})"}) {
        Fetch("k", LoopbackServer([body](const auto&) { return LoopbackServer::Reply{.body = body}; }).Url());
    }
    EXPECT_EQ(m_Log.Count("remote conf :"), 3);
    EXPECT_TRUE(m_Values.empty());
}

TEST_F(KeyValueFetchTest, ASilentServerTimesOut) {
    const LoopbackServer server(
        [](const auto&) { return LoopbackServer::Reply{.delivery = LoopbackServer::Delivery::Never}; });
    Platform::HttpRequest request = CustomExtensions::GetRequestHelper_GetRemoteConf("app", "k", "all", server.Url());
    // The time-out runs in true seconds, which a test can't afford.
    EXPECT_EQ(std::exchange(request.timeoutSeconds, 0.05), 15);

    std::optional<Platform::HttpResponse> response;
    Platform::HttpClient::S().Send(request, [&](const Platform::HttpResponse& given) { response = given; });
    ASSERT_TRUE(RunUntil([&] { return response.has_value(); }, 16));
    EXPECT_FALSE(response->ok());
    EXPECT_NEAR(m_Clock.elapsed().totalSeconds(), 15, 0.5);
}

}  // namespace
}  // namespace Dorvi
