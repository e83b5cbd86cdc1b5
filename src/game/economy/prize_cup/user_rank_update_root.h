#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
}

namespace Tallowin::Game {

/// The cheer over the player's row after a climb in the prize cup.
class UserRankUpdateRoot final : public Component {
public:
    void PlayAnim();

    void Bind(Fields& fields) override;

private:
    Ref<Animator> m_Anim;
};

}  // namespace Tallowin::Game
