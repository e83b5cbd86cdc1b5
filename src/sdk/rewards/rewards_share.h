#pragma once

#include <map>
#include <string>

#include "platform/json.h"
#include "sdk/rewards/reply.h"
#include "sdk/service.h"

namespace Sdk {

/// What a share link carries to the install that it leads to. The inviter's user id is the text under "uid".
using ShareParams = std::map<std::string, Platform::Json>;

/// How far a player has come with sharing.
enum class ShareStep { Shown, Opened, Started, Succeeded };

/// The share module of the rewards service.
class RewardsShare : public Service<RewardsShare> {
public:
    static std::unique_ptr<RewardsShare> MakeDefault();

    virtual void Init() = 0;
    virtual void GetInstallParams(Reply<ShareParams> reply) = 0;
    virtual void GenShareUrl(std::string shareUrl, ShareParams urlParams, Reply<std::string> reply) = 0;
    /// A PNG of that size. Empty when the link does not fit into it.
    virtual std::string GetQRCodeBytes(const std::string& shareUrl, int width, int height) = 0;
    virtual void ReportBindEvent(bool overseas) = 0;
    virtual void Report(ShareStep step) = 0;
};

}  // namespace Sdk
