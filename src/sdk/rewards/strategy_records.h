#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {
class JsonFields;
}

// The records of a strategy of the rewards service. Times are milliseconds since 1970-01-01 00:00 UTC, and a daily
// limit of 0 is none.
namespace Sdk {

struct StrategyAsset {
    void MapJson(Platform::JsonFields& fields);

    std::string name;
    /// How much of the asset makes one unit of money.
    double exchangeRate = 1;
};

struct MissionTask {
    void MapJson(Platform::JsonFields& fields);

    std::string id;
    std::string assetName;
    /// What the mission pays, and the most that a request may ask for.
    double prizeAmount = 0;
    int dailyLimit = 0;
};

struct WithdrawTask {
    void MapJson(Platform::JsonFields& fields);

    std::string id;
    /// What it takes from the stock.
    std::string assetName;
    double costAmount = 0;
    /// The money that it pays.
    double rewardAmount = 0;
    /// Small enough to be paid without the account holder's details.
    bool isExtreme = false;
    int dailyLimit = 0;
};

/// An offer to turn one asset into another at their exchange rates.
struct AssetExchange {
    void MapJson(Platform::JsonFields& fields);

    std::string id;
    std::string fromAssetName;
    std::string toAssetName;
    /// What it takes when the request names no amount.
    double amount = 0;
};

struct StrategyConfig {
    void MapJson(Platform::JsonFields& fields);

    int id = 0;
    std::vector<StrategyAsset> assets;
    std::vector<MissionTask> missionTasks;
    std::vector<WithdrawTask> withdrawTasks;
    std::vector<AssetExchange> exchanges;
};

struct AssetStock {
    void MapJson(Platform::JsonFields& fields);

    std::string name;
    double amount = 0;
};

using AssetStocks = std::vector<AssetStock>;

struct WithdrawRecord {
    void MapJson(Platform::JsonFields& fields);

    std::string taskId;
    double rewardAmount = 0;
    /// The type of the wallet that it went into; empty when it was paid another way.
    std::string wallet;
    int64_t time = 0;
};

struct AssetInfo {
    void MapJson(Platform::JsonFields& fields);

    AssetStocks stocks;
    std::vector<WithdrawRecord> withdrawRecords;
};

struct MissionResult {
    void MapJson(Platform::JsonFields& fields);

    std::string assetName;
    double prizeDelta = 0;
    double prizeTotal = 0;
    /// The whole stock afterwards.
    AssetStocks stocks;
};

struct TransformResult {
    void MapJson(Platform::JsonFields& fields);

    /// What was taken, and what was given for it.
    AssetStock origin;
    AssetStock destination;
    /// The whole stock afterwards.
    AssetStocks stocks;
};

struct MissionProgress {
    void MapJson(Platform::JsonFields& fields);

    std::string taskId;
    int timesToday = 0;
    int timesInAll = 0;
    int64_t lastTime = 0;
};

struct GlobalWithdrawInfo {
    std::string payeeAccount;
    std::string walletChannel;
    std::string payeeName;
    std::string payeeFirstName;
    std::string payeeMiddleName;
    std::string payeeLastName;
    std::string extendedInfo;
    std::string payRemark;
};

}  // namespace Sdk
