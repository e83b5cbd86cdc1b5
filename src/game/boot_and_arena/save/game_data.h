#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/boot_and_arena/save/ball_data.h"
#include "game/boot_and_arena/save/cash_with_draw_data.h"
#include "game/boot_and_arena/save/prize_cup_data.h"
#include "game/boot_and_arena/save/task_data.h"
#include "game/economy/rewards/earned_reward.h"
#include "game/event_id.h"

namespace Tallowin::Game {

/// The cash target that the reward popups show.
enum class WithdrawType { None = 0, FiveHundred = 500, OneThousand = 1000 };

/// The player's one save record, reached through `PlayerInfoMgr::data()`.
///
/// Anyone reads the fields, whose names are the keys of the save file. Changes go through the methods, which mark
/// the record for saving and then tell the screens on the event bus. Mind that many a `Set...Count` adds.
class GameData final : public SavedRecord {
public:
    static constexpr int kDailyTreasureBoxes = 20;
    static constexpr int kDailySpins = 10;

    GameData();

    void InitWithEmptyData() override;
    /// Repairs what it can, and starts a new day if one has begun. Nothing else does: a run that goes on past
    /// midnight keeps the old day's counters.
    void OnDataLoadFinish() override;
    void MapJson(Platform::JsonFields& fields);

    /// Whole days since the midnight before the first start.
    int GetPassDay() const;

    void SetScoreCount(int delta);
    void SetDiamondCount(int delta);
    void SetMaxLevel(int level);
    void AddMerge2048Count();
    void SaveBallInScene(std::vector<BallData> balls) { Store(lstBall, std::move(balls)); }

    /// `PaypalCount` as a number.
    float balance() const;
    void SetPaypalCount(float delta);
    /// Counts watched rewarded ads.
    void SetIpuCount(int n);
    /// Counts one towards today's check-in.
    void AddDailyWatchADCount();
    void AddDailyChekInRedeemedCount();

    /// Starts an order at that time, from which its ads are counted; an empty text ends the order.
    void SetGetOrderTime(const std::string& time);
    /// Dates the order today and leaves its ad count alone.
    void SetGetOrderTime();
    /// The rewarded ads watched since the order started.
    int GetWatchADGettingReward() const { return totalAdCount - WatchADGettingReward; }
    void SetHourWithDrawCount(std::string amount) { Store(HourWithDrawCount, std::move(amount)); }
    void SetOrderAmount(int amount) { Store(OrderAmount, amount); }
    void SetIsGettedOrder(int value) { Store(IsGettedOrder, value); }
    void SetOrderList(std::string time);
    void SetWithdrawTargetCount(WithdrawType target) { Store(WithdrawTargetCount, static_cast<int>(target)); }

    void SetCardRewardBsse(int score) { Store(cardRewardBsse, score); }
    void SetFirstMergeReward(int level) { Store(FirstMergeReward, level); }
    void SetAbRewardType(int group) { Store(AbRewardType, group); }
    void SetAbWithDrawType(int group) { Store(AbWithDrawType, group); }

    void SetUseAnyBallCount(int delta);
    void SetUseSuckBallCount(int delta);
    void AddUseAnyOrSuckTotalCount() { Store(UseAnyOrSuckTotalCount, UseAnyOrSuckTotalCount + 1); }
    void SubTreasureBoxCount();
    void SubUseTurnCount();

    /// These three throw for an index outside their list.
    void AddProgressPhone(int index);
    int GetProgressPhone(int index) const { return phoneList.at(index); }
    void SubPhoneTenTiemsList(int position);
    void AddPhoneCount() { Store(ClickPhoneCount, ClickPhoneCount + 1); }

    void SetUserSelectSkinID(std::vector<int> ids) { Store(UserSelectSkinIDList, std::move(ids)); }
    /// Keeps the later of the two time stamps.
    void SetLastPlayTime(const std::string& stamp);

    /// Setting it sets both audio switches. Loading the record does not.
    bool musicState() const { return volumeFlag; }
    void SetMusicState(bool on);

    /// Takes the prize cup's state from the match's end time. It comes before the methods below, after every load.
    void InitUserCupData();
    PrizeCupState GetPrizeCupState() const { return cupState; }
    int64_t prizeCupMillisLeft() const;
    /// A match of one day against new entrants, which the player starts in last place.
    bool StartNewPrizeCup();
    /// Counts only while a match runs.
    void AddPrizeCupCount(int count);
    /// From 0 for the first place.
    int GetUsersRank() const;
    void RefreshUserLastRank() { Store(userLastRank, GetUsersRank()); }
    void AllocateVirtualUser();
    void AlocateRobotData(int cap, int initCount, int id);
    int GetMaxAddVal(UserLevel level) const;
    void ResortRank();
    /// Opens the cup's panel when the player has climbed. Gives the rank.
    int ResortUsersRankNoChange();
    /// These two give every virtual entrant a chance to gain a cup before they sort.
    void ResortUserRankCausePanelEnter();
    const PrizeCupEntrants& GetListPrizeData();
    /// Pays for a match that has ended, and starts the next.
    void AcquiredPrize();

    // The calendar.
    int playedDays = 0;
    /// The day of the last daily reset, as `GetPassDay` counts.
    int passDay = -1;
    std::string strFirstStartTime;
    /// When the record was made.
    std::string HourPartyTime;
    std::string lastPlayTimeString = "0";

    // The arena.
    /// The highest ball of the running game.
    int maxLevel = 1;
    std::vector<BallData> lstBall;
    /// The sum over all games.
    int ScoreCount = 0;
    int Merge2048Count = 0;
    int UseAnyBallCount = 1;
    int UseSuckBallCount = 1;
    /// Both tools together, today.
    int UseAnyOrSuckTotalCount = 0;
    bool volumeFlag = true;

    // Rewards.
    int DiamondCount = 0;
    /// The cash balance, with a "." and two decimals.
    std::string PaypalCount = "0";
    /// How often the balance has changed, up or down.
    int GetPaypalCount = 0;
    int WithdrawTargetCount = 0;
    /// The highest level whose reward was offered.
    int FirstMergeReward = 0;
    /// The score when the flip cards were last offered.
    int cardRewardBsse = 0;
    /// The A/B groups; -1 until they are drawn.
    int AbRewardType = -1;
    int AbWithDrawType = -1;
    /// Earned and not yet credited. `EarnedReward` keeps this list.
    std::vector<EarnedReward> OwedRewards;
    TaskData taskData;
    /// These two are what is left of today's.
    int TreasureBoxCount = kDailyTreasureBoxes;
    int UseTurnCount = kDailySpins;

    // Rewarded ads.
    int totalAdCount = 0;
    /// One more than those since the balance last changed while at or above the clear threshold.
    int IpuCount = 1;
    /// Today's, and those of them that count towards the check-in.
    int GuaGuaADCount = 0;
    int DailyWatchADCount = 0;
    /// Check-in days earned and not yet redeemed.
    int DailyCheckInCount = 0;
    int DailyChekInRedeemedCount = 0;

    // The phone picture.
    /// How many of its places hold a piece, and how many pieces were gained.
    int progressPhone = 0;
    int ClickPhoneCount = 0;
    /// The pieces held for each place.
    std::vector<int> phoneList;
    /// The places that are still to be drawn.
    std::vector<int> PhoneTenTiemsList;

    // Cashing out.
    /// When the running order started; nothing when there is none.
    std::optional<std::string> getOrderTime;
    /// `totalAdCount` and the shown balance at that moment.
    int WatchADGettingReward = 0;
    std::optional<std::string> HourWithDrawCount;
    /// What was deducted for the order, until it is confirmed. `CashOrder` keeps these fields in step.
    int OrderAmount = 0;
    int IsGettedOrder = 0;
    std::vector<int> UserSelectSkinIDList{1, 2, 3, 4, 5, 6};
    Game::CashWithDrawData CashWithDrawData;
    /// The times of the wallet's orders.
    std::vector<std::string> OrderList;

    // The prize cup.
    /// The match's entrants by rank. One of them is the player's entry, which the file holds twice.
    PrizeCupEntrants listVirtualUserDatas;
    std::shared_ptr<PrizeCupData> userPrizeCupData;
    /// Milliseconds since 1970; empty before the first match.
    std::string m_CurPrizeCupEndTimeStamp;
    bool m_IsGetRankPrize = false;
    bool m_IsStart = false;
    /// The rank that the player was last shown.
    int userLastRank = std::numeric_limits<int>::max();
    /// Not saved.
    PrizeCupState cupState = PrizeCupState::None;

private:
    /// Makes `userPrizeCupData` the entry that the list holds, or a new one when there is none at all.
    void RetakePlayerEntry();
    void Repair();
    /// A first-start date or a day of the last reset that lies more than `kMostDaysBack` after today, or a day
    /// count beyond the longest history, is dated today with one warning. A clock set back less far is taken as it
    /// is: no day is new until it has caught up.
    void RepairDays();
    /// Every stock, count, day, balance, owed reward, A/B group, task level and count, prize-cup count and ball level
    /// that a save holds out of range goes back to its first value, with a warning; the rest of the record is kept.
    void RepairStocks();
    /// Drops a saved ball whose level is not in the ball table, and starts a highest level past the last ball anew.
    void RepairArena();
    void ResetDailyData();
    void ResetDailyParams();
    void AddAndAnnounce(int& field, int delta, EventID event);
};

}  // namespace Tallowin::Game
