#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tallowin::Game {

/// The line near the top of the arena. The first landed ball to touch it lights the warning and gives the player
/// three seconds; from then on any touch ends the game. The warning stays lit, no longer pulsing, until the popup
/// hands back.
class OverWall final : public Component, public ContactListener {
public:
    bool isWarning() const;

    void Bind(Fields& fields) override;
    void OnContact(const Contact& contact) override;

private:
    void OnUpdate() override;
    void CheckGameOver(const Node& other);
    void StartWarning();
    void OpenFailPanel();

    /// The warning.
    Ref<SpriteRenderer> m_OverWall;
    /// During the three seconds.
    bool isChackGameOvering = false;
    /// False while the popup is up.
    bool isCanChecek = true;
    /// With this the popup hands back.
    Action CallBack;
    int SoundId = 0;
};

}  // namespace Tallowin::Game
