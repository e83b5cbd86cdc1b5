#pragma once

#include <cstdint>
#include <vector>

#include "sdk/rewards/reply.h"
#include "sdk/service.h"

namespace Platform {
class JsonFields;
}

namespace Sdk {

/// A bonus that grows beside what missions pay, and can be drawn on a later day.
struct PiggyBank {
    void MapJson(Platform::JsonFields& fields);

    int id = 0;
    std::string appId;
    std::string name;
    std::string userId;
    std::string toAssetName;
    /// For every `srcPrizeAmount` that missions pay of the asset, `toPrizeAmount` go into the bank.
    int srcPrizeAmount = 1;
    int toPrizeAmount = 0;
    double prizeAmount = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC; 0 for never.
    int64_t updateTime = 0;
    int64_t lastWithdrawTime = 0;
};

struct ChatGroup {
    void MapJson(Platform::JsonFields& fields);

    std::string id;
    std::string name;
};

/// What a user says in a chat group.
struct ChatPost {
    std::string groupId;
    std::string nickName;
    std::string avatar;
    std::string type;
    std::string content;
};

struct ChatMessage : ChatPost {
    void MapJson(Platform::JsonFields& fields);

    std::string senderId;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    int64_t time = 0;
};

/// The extras of the rewards service.
class RewardsToolbox : public Service<RewardsToolbox> {
public:
    static std::unique_ptr<RewardsToolbox> MakeDefault();

    virtual void QueryPiggyBankList(Reply<std::vector<PiggyBank>> reply) = 0;
    virtual void PiggyBankWithdraw(int piggyId, Reply<bool> reply) = 0;

    /// How often the SDK looks for new messages.
    virtual void SetChatInterval(int seconds) = 0;
    virtual void GetGroupInfo(Reply<std::vector<ChatGroup>> reply) = 0;
    /// The last `size` messages, oldest first.
    virtual void GetMessageList(std::string groupId, int size, Reply<std::vector<ChatMessage>> reply) = 0;
    virtual void PostChatMessage(ChatPost post, Reply<ChatMessage> reply) = 0;
};

}  // namespace Sdk
