#pragma once

#include <memory>

#include "core/base/mono_singleton.h"
#include "engine/base/value.h"
#include "game/prelude.h"

namespace Dorvi {
class ResLoader;
}

namespace Tallowin::Game {

class PlayerInfoMgr;

/// Players from paid installs (`InOrganic`) get the cash and diamond economy; the others, the plain game.
enum class UserType { Organic, InOrganic };

/// Starts the game in two stages: the managers while the logo shows, and play itself when it has finished.
class GameplayMgr final : public TMonoSingleton<GameplayMgr> {
public:
    GameplayMgr();
    ~GameplayMgr() override;

    void InitGameLogicMgr();
    void InitGameplay();

    /// Fixed for the run when play starts, and `Organic` until then.
    UserType usertype() const { return m_UserType; }
    /// The parent of the arena.
    Node* EffectRoot() const { return m_EffectRoot; }
    /// The gate of the rewards and cash-outs. They work offline, so it is always open.
    bool CheckisOnline() const { return true; }

    void Bind(Fields& fields) override;

private:
    void OnUpdate() override;
    void InitAudio();
    static void RegisterVisitorIfNew();
    void InitArena();
    void OnAFStatusFetched(int key, const Args& args);
    /// Lets a player who came through a search advertisement pick a skin, until they have picked one.
    void OfferSkinSelect();

    Ref<Node> m_EffectRoot;
    Ref<ResLoader> m_Loader;
    std::unique_ptr<PlayerInfoMgr> m_PlayInfoMgr;
    UserType m_UserType = UserType::Organic;
};

}  // namespace Tallowin::Game
