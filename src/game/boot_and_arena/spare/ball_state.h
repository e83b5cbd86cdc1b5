#pragma once

#include "core/toolkit/fsm_state.h"
#include "game/boot_and_arena/arena/ball_base.h"

namespace Tallowin::Game {

enum class BallStateType { None, Wait, Drop, Merge };

/// A state for a machine that runs a ball. The arena uses none: its balls keep `BallBase::stateType`.
class BallState : public FSMState<BallBase> {
public:
    explicit BallState(BallStateType type = BallStateType::None) : m_StateType(type) {}

    void Enter(BallBase& entity) override { m_Ball = entity; }

    BallStateType StateType() const { return m_StateType; }
    /// The last to have entered.
    BallBase* ball() const { return m_Ball; }

private:
    BallStateType m_StateType;
    Ref<BallBase> m_Ball;
};

struct BallState_Wait final : BallState {
    BallState_Wait() : BallState(BallStateType::Wait) {}
};

struct BallState_Drop final : BallState {
    BallState_Drop() : BallState(BallStateType::Drop) {}
};

struct BallState_Merge final : BallState {
    BallState_Merge() : BallState(BallStateType::Merge) {}
};

}  // namespace Tallowin::Game
