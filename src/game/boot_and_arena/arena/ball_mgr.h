#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Engine {
struct Gesture;
}

namespace Tallowin::Game {

class AnyBall;
class BallBase;
class BallData;
class SuckBall;

/// Runs the arena: the ball in hand and its aim, the balls in play and their place in the save record, what a merge
/// earns, the magnet, and the end of a game. How two balls merge is `BallBase`'s matter.
///
/// It stands on the arena's template, so `S()` must not be asked before play has started.
class BallMgr final : public TMonoSingleton<BallMgr> {
public:
    /// Restores the saved game and starts taking touches.
    void Init();

    /// These put a tool in hand, in place of the ball that is there.
    void LoadAnyBall();
    void LoadSuckBall();
    bool CanShowAnyBall() const;

    /// Stops merges and spawns. `needClear` also forgets the saved balls.
    void GamePause(bool needClear);
    void GameResume();
    /// Empties the arena. The next game starts with `GameResume`.
    void GameOver();
    /// Takes the smallest balls out and resumes.
    void Revive();
    /// Ignores touches for a moment.
    void SetProtectTime();

    /// The highest level reached in this game.
    int curMaxLv() const { return m_CurMaxLv; }
    bool isSucking() const { return m_IsSucking; }
    bool isGamePause() const { return m_IsGamePause; }
    /// Drops since it was last set.
    int DropCount() const { return m_DropCount; }
    void SetDropCount(int count) { m_DropCount = count; }

    BallBase* ballInHand() const;
    /// The numbered balls, in the order they entered.
    const std::vector<Ref<BallBase>>& ballsInScene() const { return m_lstBallInScene; }
    /// How many pixels a touch has to travel sideways to bring the hand ball over a point of the world.
    float DragToReach(float worldX) const;

    // For the balls.
    void SaveData();
    void RecycleBall(BallBase& ball);
    void RecycleAnyBall(AnyBall& ball);
    void RecycleSuckBall(SuckBall& ball);
    /// Lets no merge start for a moment, so that the steps of a chain can be told apart.
    void SuspendMerges();
    void UpdateMaxLevel(int level);
    void OnBallMerge(const BallBase& ball);

    void Bind(Fields& fields) override;

private:
    /// Two balls of one level. Each reference ends when its ball leaves play.
    struct MagnetPair {
        bool canMerge() const;
        /// For those still in play.
        void ForEachBall(void (BallBase::*action)()) const;

        Ref<BallBase> mover;
        Ref<BallBase> target;
    };

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void InitGameScene();
    void RestoreBall(const BallData& saved);
    BallBase* TakeFromPool(std::string_view pool, Vec3 position);
    void EnableAllCheck(bool enable);
    void EnableAllCheckCol(bool enable);
    void RewardDiamonds(const BallBase& ball);

    // The hand: ball_mgr_hand.cpp.
    int GetCreateLv() const;
    void LoadBall(int level);
    void LoadBallLater(float delay);
    void LoadTool(std::string_view pool);
    bool PutInHand(std::string_view pool, int level);
    void ClearHand();
    bool canAim() const;
    void OnTouchDown(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void Aim(float drag);
    void Drop();
    void StartHint();
    void HideHint();
    void ShowGuideLine(bool show);
    void UpdateGuideLine(bool white);

    // The magnet: ball_mgr_magnet.cpp.
    void StartSuck(SuckBall& magnet);
    void SuckCheck();
    Routine SuckMerge();
    void FinishSuck();
    void StopSuck();

    Ref<Node> m_GuideLine;
    Ref<Node> m_GuideLine_Withe;
    Ref<Node> m_GuideLine_Color;
    Ref<Node> m_GuideHand;
    Ref<Node> m_GuideHoriLine;
    Ref<Node> m_BallParent;
    Ref<Node> StartPos;
    /// The room between the walls and above the floor, in the world.
    Rect m_Inside;
    /// The ends of the drag range, in the space of `m_BallParent`.
    float m_XMax = 2.5f;
    float m_XMin = -2.5f;
    /// Seconds from a drop to the next ball.
    float ballCd = 0.5f;

    Ref<BallBase> m_CurBallInHand;
    std::vector<Ref<BallBase>> m_lstBallInScene;
    int m_CurMaxLv = 1;
    /// Merges since the last drop.
    int m_MergeCount = 0;
    int m_DropCount = 0;
    bool isGameOver = false;
    bool m_IsGamePause = false;
    /// Whether the touch is over the UI.
    bool clickbutton = false;
    float m_ProtectTimer = 0;
    int createTimer = 0;
    int delayTimer = 0;

    bool m_IsSucking = false;
    /// The magnet at work. It stays in hand unless another tool takes its place there.
    Ref<SuckBall> m_Magnet;
    /// The pairs still to be pulled together.
    std::deque<MagnetPair> MergeDic;
    RoutineId m_SuckRoutine{};
};

}  // namespace Tallowin::Game
