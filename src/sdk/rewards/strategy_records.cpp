/*
 * Lists, for each record of a strategy, the JSON keys that its members are read or written under,
 * all spelled like the members. The larger records are built from the smaller ones:
 * `StrategyConfig` holds lists of four of them, and `AssetStock` recurs in `AssetInfo`,
 * `MissionResult` and `TransformResult`. A key changed in a small record therefore changes the
 * format of each record that contains it.
 */
#include "sdk/rewards/strategy_records.h"

#include "platform/json_record.h"

namespace Sdk {

using Platform::JsonFields;

void StrategyAsset::MapJson(JsonFields& fields) {
    fields("name", name)("exchangeRate", exchangeRate);
}

void MissionTask::MapJson(JsonFields& fields) {
    fields("id", id)("assetName", assetName)("prizeAmount", prizeAmount)("dailyLimit", dailyLimit);
}

void WithdrawTask::MapJson(JsonFields& fields) {
    fields("id", id)("assetName", assetName)("costAmount", costAmount)("rewardAmount", rewardAmount);
    fields("isExtreme", isExtreme)("dailyLimit", dailyLimit);
}

void AssetExchange::MapJson(JsonFields& fields) {
    fields("id", id)("fromAssetName", fromAssetName)("toAssetName", toAssetName)("amount", amount);
}

void StrategyConfig::MapJson(JsonFields& fields) {
    fields("id", id)("assets", assets)("missionTasks", missionTasks);
    fields("withdrawTasks", withdrawTasks)("exchanges", exchanges);
}

void AssetStock::MapJson(JsonFields& fields) {
    fields("name", name)("amount", amount);
}

void WithdrawRecord::MapJson(JsonFields& fields) {
    fields("taskId", taskId)("rewardAmount", rewardAmount)("wallet", wallet)("time", time);
}

void AssetInfo::MapJson(JsonFields& fields) {
    fields("stocks", stocks)("withdrawRecords", withdrawRecords);
}

void MissionResult::MapJson(JsonFields& fields) {
    fields("assetName", assetName)("prizeDelta", prizeDelta)("prizeTotal", prizeTotal)("stocks", stocks);
}

// `origin` and `destination` are single nested objects, while `stocks` is a list of the same kind
// of object.
void TransformResult::MapJson(JsonFields& fields) {
    fields("origin", origin)("destination", destination)("stocks", stocks);
}

void MissionProgress::MapJson(JsonFields& fields) {
    fields("taskId", taskId)("timesToday", timesToday)("timesInAll", timesInAll)("lastTime", lastTime);
}

}  // namespace Sdk
