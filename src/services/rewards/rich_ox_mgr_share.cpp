/*
 * Starts the pages, the share module and the chat, each behind its switch in the settings, and
 * forwards their requests. A page that wants a share link asks through a callback object, which
 * has the share module make the link and hands the result back to the pages. Starting the share
 * module also fetches the install parameters, stores them and announces them. Share requests made
 * through the class first pass `CanShare`, while chat requests go out unchecked.
 */
#include <fmt/core.h>

#include "core/events/event_system.h"
#include "platform/console.h"
#include "services/config/sdk_config.h"
#include "services/rewards/h5_share_callback.h"
#include "services/rewards/rich_ox_mgr.h"

// The service's pages, the share module and the chat.
namespace Dorvi {
namespace {

namespace Console = Platform::Console;
using Sdk::RewardsPages;
using Sdk::RewardsShare;
using Sdk::RewardsToolbox;
using Sdk::ShareParams;

void MakeLinkForPage(const std::string& url, const ShareParams& table) {
    Console::Info("ox_h5_gen_url:" + url);
    const auto reply = std::make_shared<ROXH5ShareCallback>();
    // The page gets an answer either way. Code 0 passes on the generated link; another code
    // returns the page's own `url` with -1, so it still has a link to use. `url` is captured by
    // copy because the answer can come after this function has returned.
    reply->callback = [url](int code, const std::string& result) {
        Console::Info("ox_h5_gen_callback:" + result);
        if (code == 0) return RewardsPages::S()->OnGenShareUrlResult(result, 0, "success");
        RewardsPages::S()->OnGenShareUrlResult(url, -1, "failed");
    };
    RewardsShare::S()->GenShareUrl(url, table, reply);
}

}  // namespace

void RichOXMgr::InitROXH5() {
    // The order of the tests matters. With the switch off, `exchange` isn't reached and the flag
    // stays false. With it on, the first call sets the flag and sees the old false, and a second
    // call sees true and returns.
    if (!SDKConfig::S()->richOXConfig.roxH5Config.enable || std::exchange(m_RoxH5Inited, true)) return;
    RewardsPages::S()->Init();
    m_H5ShareCallBack = std::make_shared<H5ShareCallback>();
    // The link maker is set before the pages get the object, so no request finds it without one.
    m_H5ShareCallBack->RegisterGenShareUrlCallback(MakeLinkForPage);
    RewardsPages::S()->RegisterShareCallback(m_H5ShareCallBack);
    EventSystem::S()->Send(OXEventID::OnRichOXH5Inited);
}

void RichOXMgr::InitROXShare() {
    if (!SDKConfig::S()->richOXConfig.roxShareConfig.enable || std::exchange(m_RoxShareInited, true)) return;
    RewardsShare::S()->Init();
    // `GetInstallParams` is refused until `m_RoxShareInited` is true; the `exchange` above has
    // already set it.
    GetInstallParams({this, IfSuccess([this](const ShareParams& params) {
                          // The parameters are stored before the event, because the referral
                          // group's listener reads `uid` from `m_RestoreParam`.
                          m_RestoreParam = params;
                          LogShareParams("ox_share:", params);
                          EventSystem::S()->Send(OXEventID::OnROXShareRestoreParam);
                      })});
}

void RichOXMgr::LogShareParams(std::string_view prefix, const ShareParams& params) {
    for (const auto& [key, value] : params) {
        // Strings are taken as they are, other values dumped as JSON: the prefix "ox_share:" and a
        // `uid` of "7" give "ox_share:uid/7".
        Console::Info(fmt::format("{}{}/{}", prefix, key, value.isString() ? value.AsString() : value.Dump()));
    }
}

bool RichOXMgr::CanShare(std::string_view operation) const {
    if (!m_RoxShareInited)
        Console::Error(fmt::format("ROXShare has Not initialized before using Function {}", operation));
    return m_RoxShareInited;
}

const Platform::Json* RichOXMgr::GetRestoreParamValue(const std::string& key) const {
    // Points into the stored parameters. `contains` comes first, since `at` needs a key that is
    // there.
    return m_RestoreParam && m_RestoreParam->contains(key) ? &m_RestoreParam->at(key) : nullptr;
}

void RichOXMgr::GetInstallParams(OXHandler<ShareParams> callback) {
    if (!CanShare("GetInstallParams")) return;
    RewardsShare::S()->GetInstallParams(OXRequest<ShareParams>("GetInstallParams", callback));
}

void RichOXMgr::GenShareUrl(std::string shareUrl, ShareParams urlParams, OXHandler<std::string> callback) {
    if (!CanShare("GenShareUrl")) return;
    RewardsShare::S()->GenShareUrl(std::move(shareUrl), std::move(urlParams),
                                   OXRequest<std::string>("GenShareUrl", callback));
}

std::string RichOXMgr::GetQRCodeBytes(const std::string& shareUrl, int width, int height) {
    // A module that hasn't started and a missing image look the same to the caller: an empty
    // string.
    return CanShare("GetQRCodeBytes") ? RewardsShare::S()->GetQRCodeBytes(shareUrl, width, height) : std::string();
}

void RichOXMgr::ReportBindEvent() {
    if (CanShare("ReportBindEvent")) RewardsShare::S()->ReportBindEvent(true);
}

void RichOXMgr::ReportShare(std::string_view operation, Sdk::ShareStep step) {
    if (CanShare(operation)) RewardsShare::S()->Report(step);
}

void RichOXMgr::InitROXChat() {
    // The start only hands over the interval; it sets no flag and sends no event.
    const ROXChatConfig& config = SDKConfig::S()->richOXConfig.roxChatConfig;
    if (!config.enable) return;
    RewardsToolbox::S()->SetChatInterval(config.interval);
    Console::Info("richox ~ InitROXChat");
}

void RichOXMgr::GetGroupInfo(OXHandler<std::vector<Sdk::ChatGroup>> callback) {
    RewardsToolbox::S()->GetGroupInfo(OXRequest<std::vector<Sdk::ChatGroup>>("GetGroupInfo", callback));
}

void RichOXMgr::GetMessageList(std::string groupId, int size, OXHandler<std::vector<Sdk::ChatMessage>> callback) {
    RewardsToolbox::S()->GetMessageList(std::move(groupId), size,
                                        OXRequest<std::vector<Sdk::ChatMessage>>("GetMessageList", callback));
}

void RichOXMgr::PostChatMessage(std::string groupId, std::string nickName, std::string avatar, std::string type,
                                std::string content, OXHandler<Sdk::ChatMessage> callback) {
    RewardsToolbox::S()->PostChatMessage(
        {std::move(groupId), std::move(nickName), std::move(avatar), std::move(type), std::move(content)},
        OXRequest<Sdk::ChatMessage>("PostChatMessage", callback));
}

}  // namespace Dorvi
