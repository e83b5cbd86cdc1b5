#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Moves the gift box, which waits beside the screen and crosses it again and again once the balance is high enough.
class FlyingGiftBox final : public Component {
public:
    /// Starts a flight if the balance allows it, unless the box is flying or resting from a flight.
    void CheckShowFiyBox();
    /// Ends the flight and starts no next one.
    void Catch();

    void Bind(Fields& fields) override;

private:
    void Rest();

    /// The points of the flight, in the world.
    std::vector<Vec3> m_FlyGiftMovePos;
    Vec3 m_FlyBoxLocalPosition;
    Tween m_FlyBoxTweener;
    bool m_IsShowingFlyBox = false;
};

}  // namespace Tallowin::Game
