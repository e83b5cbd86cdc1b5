#include "engine/render/atlas/bitmap.h"
#include "platform/net/http_message.h"
#include "platform/qr_code.h"
#include "sdk/local/journal.h"
#include "sdk/local/local_services.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_pages.h"

namespace Sdk {
namespace {

constexpr std::string_view kShareSdk = "rewards_share";
constexpr std::string_view kPagesSdk = "rewards_pages";
constexpr int kQuietModules = 4;
constexpr int kLargestPicture = 4096;

/// The parameters join the link's query, ahead of its fragment.
std::string LinkWith(const std::string& url, const ShareParams& params) {
    RefuseUnless(!url.empty(), RewardsFailure::BadRequest, "no link was given");
    const size_t fragment = std::min(url.find('#'), url.size());
    std::string link = url.substr(0, fragment);
    for (const auto& [key, value] : params) {
        link += link.find('?') == std::string::npos ? '?' : '&';
        link += Platform::EscapeUrl(key) + "=" + Platform::EscapeUrl(LocalServices::ServedText(value));
    }
    return link + url.substr(fragment);
}

/// In the middle of the picture, at the largest whole number of pixels per module.
std::string Draw(const Platform::QrCode& code, int width, int height) {
    const int scale = std::min(width, height) / (code.side + 2 * kQuietModules);
    if (scale < 1 || std::max(width, height) > kLargestPicture) return {};
    const int left = (width - scale * code.side) / 2, top = (height - scale * code.side) / 2;
    Engine::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool isDark = x >= left && y >= top && code.IsDark((x - left) / scale, (y - top) / scale);
            const uint8_t shade = isDark ? 0 : 255;
            picture.Set(x, y, {shade, shade, shade, 255});
        }
    }
    return picture.EncodePng();
}

class LocalRewardsShare final : public RewardsShare {
public:
    void Init() override { Journal::Record(kShareSdk, "init"); }

    void GetInstallParams(Reply<ShareParams> reply) override {
        RewardsServer::S().Serve(reply, [](RewardsLedger&) { return RewardsServer::S().offer().installParams; });
    }

    void GenShareUrl(std::string shareUrl, ShareParams urlParams, Reply<std::string> reply) override {
        Platform::Json::Object given(urlParams.begin(), urlParams.end());
        Journal::Record(RewardsServer::kJournalName, "gen_share_url",
                        {{"shareUrl", shareUrl}, {"params", std::move(given)}});
        RewardsServer::S().Serve(reply, [=](RewardsLedger&) { return LinkWith(shareUrl, urlParams); });
    }

    std::string GetQRCodeBytes(const std::string& shareUrl, int width, int height) override {
        const std::optional<Platform::QrCode> code = Platform::QrCode::Of(shareUrl);
        return code ? Draw(*code, width, height) : std::string();
    }

    void ReportBindEvent(bool overseas) override { Journal::Record(kShareSdk, "bind", {{"overseas", overseas}}); }

    void Report(ShareStep step) override {
        constexpr std::string_view kEvents[] = {"shown", "opened", "started", "succeeded"};
        Journal::Record(kShareSdk, kEvents[static_cast<int>(step)]);
    }
};

/// There is no browser here, so what a page would have been told goes into the journal.
class LocalRewardsPages final : public RewardsPages {
public:
    void Init() override { Journal::Record(kPagesSdk, "init"); }

    void OnGenShareUrlResult(const std::string& link, int status, const std::string& text) override {
        Journal::Record(kPagesSdk, "share_url", {{"link", link}, {"status", status}, {"text", text}});
    }
};

}  // namespace

std::unique_ptr<RewardsShare> RewardsShare::MakeDefault() {
    return std::make_unique<LocalRewardsShare>();
}

std::unique_ptr<RewardsPages> RewardsPages::MakeDefault() {
    return std::make_unique<LocalRewardsPages>();
}

}  // namespace Sdk
