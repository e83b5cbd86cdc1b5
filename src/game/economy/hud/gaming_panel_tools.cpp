/*
 * Carries out a press on either of the two arena tools through one shared path, Use, which is told
 * by a Tool record which stock, setter, ball and texts to work with. A press either spends one
 * from the stock and puts the tool in the hand, or plays an ad that adds one to the stock. Both
 * tools draw on the same daily total but keep separate stocks.
 */
#include "ads/ad_calls.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/hud/gaming_panel.h"
#include "resources/language/language_table.h"
#include "ui/panels/built_in/float_message.h"

namespace Tallowin::Game {
namespace {

/// Both tools together. The player is told what is left once it is this little.
constexpr int kDailyUses = 5;
// If the total stands at 3 after a use, 5 - 3 = 2 are left and the message appears; at 2 it does
// not yet.
constexpr int kFewUsesLeft = 2;

/// All that tells the two tools apart.
struct Tool {
    int GameData::*stock;
    // Called with +1 or -1, as a change to the stock and not as its new value.
    void (GameData::*addToStock)(int);
    void (BallMgr::*putInHand)();
    ADSence adScene;
    /// Its names in analytics.
    const char *gainedAs, *usedAs;
    /// Language keys.
    const char *limitToast, *usesLeftToast;
};

constexpr Tool kAnyBall{&GameData::UseAnyBallCount,
                        &GameData::SetUseAnyBallCount,
                        &BallMgr::LoadAnyBall,
                        ADSence::Universalball,
                        "AnyBall",
                        "Universalball",
                        "float_show_msg_04",
                        "float_show_msg_05"};
constexpr Tool kMagnet{&GameData::UseSuckBallCount,
                       &GameData::SetUseSuckBallCount,
                       &BallMgr::LoadSuckBall,
                       ADSence::Magnet,
                       "magnet",
                       "magnet",
                       "float_show_msg_06",
                       "float_show_msg_07"};

void PlayAdFor(const Tool& tool) {
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(tool.adScene), 0);
    // The closure keeps its own copy of the tool, as it runs after this function has returned. The
    // ad only fills the stock; the player presses again to use what was won.
    CustomExtensions::PlayAd("", [tool](bool) {
        MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(tool.adScene), 0);
        (PlayerInfoMgr::data()->*tool.addToStock)(1);
        MyCustomEventMgr::S()->VendriEvt_GetReward(tool.gainedAs, 1, 0, "game");
    });
}

void Use(const Tool& tool) {
    BallMgr& arena = *BallMgr::S();
    GameData& save = *PlayerInfoMgr::data();
    // While a tool is at work or the game is paused, the press is dropped without a message and
    // nothing is spent.
    if (arena.isSucking() || arena.isGamePause()) return;
    // Comes before the stock check, so a player who has no uses left today is not sent to an ad
    // for a tool that could not be used.
    if (save.UseAnyOrSuckTotalCount >= kDailyUses) return ShowToast(tool.limitToast);
    if (save.*tool.stock <= 0) return PlayAdFor(tool);

    (arena.*tool.putInHand)();
    (save.*tool.addToStock)(-1);
    MyCustomEventMgr::S()->VendriEvt_UseReward(tool.usedAs, 1, "game");
    save.AddUseAnyOrSuckTotalCount();
    // Counted after the total has been raised, so the number shown already leaves out this use.
    if (const int left = kDailyUses - save.UseAnyOrSuckTotalCount; left <= kFewUsesLeft) {
        FloatMessage::S()->ShowMsg(TDLanguageTable::GetFormat(tool.usesLeftToast, left));
    }
    // There may be no recorder for this task, in which case the use counts towards none.
    if (TaskRecorder* task = save.taskData.GetRecorder(TaskId::kUseTool)) task->AddCount(1);
    EventSystem::S()->Send(EventID::OnTaskDrawProps);
}

}  // namespace

void GamingPanel::UseAnyBall() {
    Use(kAnyBall);
}

void GamingPanel::UseSuckBall() {
    Use(kMagnet);
}

}  // namespace Tallowin::Game
