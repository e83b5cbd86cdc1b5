/*
 * Shows its node and then starts the climb animation on the animator that Bind supplied; nothing
 * here hides it again.
 */
#include "game/economy/prize_cup/user_rank_update_root.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tallowin::Game {

void UserRankUpdateRoot::PlayAnim() {
    node().SetActive(true);
    m_Anim->Play("Climb");
}

void UserRankUpdateRoot::Bind(Fields& fields) {
    fields("m_Anim", m_Anim);
}

}  // namespace Tallowin::Game
