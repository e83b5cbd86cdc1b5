#pragma once

#include "game/boot_and_arena/arena/ball_base.h"

namespace Tallowin::Game {

/// What the tools share: no level, no merges, and one use on the first ball that they touch.
class ToolBall : public BallBase {
public:
    void Appear(int level, BallStateType type, Action onFinish = nullptr) override;
    void Upgrade() override {}
    void OnContact(const Contact& contact) override;

private:
    bool canWork = true;
};

/// The universal ball, which raises the ball it touches by one level. Until one does, it lies where it has fallen.
class AnyBall final : public ToolBall {
public:
    void Recycle() override;
};

/// The magnet ball. It never falls: `BallMgr` moves it, and pulls the equal balls together in its name.
class SuckBall final : public ToolBall {
public:
    void Appear(int level, BallStateType type, Action onFinish = nullptr) override;
    void Recycle() override;
    /// Shows the bubble of a magnet in hand, or else the suction of one at work.
    void SetEffect(bool showPao);

    void Bind(Fields& fields) override;

private:
    Ref<Node> m_PaoPao;
    Ref<Node> m_Xi;
};

}  // namespace Tallowin::Game
