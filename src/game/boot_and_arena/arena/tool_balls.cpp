/*
 * Gives each tool ball its single use: the first solid contact with a ball that is not merging
 * promotes it if it is normal, and spends the tool in either case. `Recycle` is virtual, so each
 * tool returns to `BallMgr` by its own call, and `Appear` arms it again.
 */
#include "game/boot_and_arena/arena/tool_balls.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/fields.h"
#include "game/boot_and_arena/arena/ball_mgr.h"

namespace Tallowin::Game {

void ToolBall::Appear(int /*level*/, BallStateType type, Action onFinish) {
    canWork = true;
    EnterState(type, onFinish);
}

void ToolBall::OnContact(const Contact& contact) {
    if (contact.isTrigger || !canWork) return;
    auto* other = contact.other.node().GetComponent<BallBase>();
    // A ball that is merging is left to finish, or one of the two gains would be lost.
    if (!other || other->isUnderMerge()) return;
    // Cleared before the promotion, so that a further contact cannot use the tool twice.
    canWork = false;
    if (other->ballType() == BallType::Normal) Promote(*other);
    Recycle();
}

void AnyBall::Recycle() {
    BallMgr::S()->RecycleAnyBall(*this);
}

void SuckBall::Appear(int level, BallStateType /*type*/, Action onFinish) {
    ToolBall::Appear(level, BallStateType::WaitDrop, std::move(onFinish));
    SetEffect(true);
}

void SuckBall::Recycle() {
    BallMgr::S()->RecycleSuckBall(*this);
}

void SuckBall::SetEffect(bool showPao) {
    m_PaoPao->SetActive(showPao);
    m_Xi->SetActive(!showPao);
}

void SuckBall::Bind(Fields& fields) {
    ToolBall::Bind(fields);
    fields("m_PaoPao", m_PaoPao)("m_Xi", m_Xi);
}

}  // namespace Tallowin::Game
