#pragma once

namespace Tallowin::Game {

/// The game's events on the global bus. Only `OnScoreCountChange` has an argument: the new score.
enum class EventID {
    OnLanguageTableSwitchFinish,
    OnUpdateGameCoin,
    OnUseAnyBall,
    OnUseForceBall,
    OnLevelUp,
    OnExpChange,
    OnMaxLevelChange,
    OnPanelClose,
    OnScoreCountChange,
    OnPhoneScrapCountUpdate,
    OnDiamondCountUpdate,
    OnPaypalCountUpdate,
    OnComboRibbon,
    OnAnyOrSuckCountUpdate,
    OnTaskFinishEvent,
    OnUseTurnCountUpdate,
    OnUseTreasureBoxCountUpdate,
    OnTaskAddLevel,
    RefreshRankState,
    OnUserRankUpdate,
    OnCheckInCountUpdate,
    OnGameSkinSelected,
    OnUserInfoUpdate,
    OnADCountUpdate,
    OnMerge2048CountUpdate,
    OnTaskDrawProps,
    OnTaskDrawBalloon,
    OnTaskDrawTurn,
    OnTaskDrawCards,
    OnTaskDrawMerge2048,
    OnTaskPagSmailGudie,
};

}  // namespace Tallowin::Game
