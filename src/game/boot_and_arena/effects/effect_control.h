#pragma once

#include <string_view>

#include "core/base/mono_singleton.h"
#include "engine/animation/tween.h"
#include "game/prelude.h"

namespace Dorvi {
class ResLoader;
}

namespace Tallowin::Game {

class GamingPanel;
class ParticleCtrller;
enum class RewardType;

/// Builds the pools of effects and plays from them. Positions are in the world. An effect whose pool gives nothing
/// is left out.
class EffectControl final : public TMonoSingleton<EffectControl> {
public:
    void InitEffectControl();

    void PlayMergeEffect(Vec3 position, int level);
    /// The word of praise for a chain of 2 to 7 merges.
    void PlayComboEffect(int count);
    /// Flies a cash, diamond or picture icon to its counter on the HUD, from a point of the arena (`isWorld`) or of
    /// the UI. `callBack` runs exactly once: on arrival, or at once when the icon cannot fly, as while another does.
    void PlayFlyEffect(RewardType type, Vec3 from, Action callBack, bool isWorld);
    Node* PlayDiamondShineEffect(RewardType type, Vec3 position, float scale);
    /// `parent` is a node of the UI.
    void CreatOpenCardsEffect(Node& parent);
    void PlaySuckWaitBallEffect(int level, Vec3 position, float scale);

    // These play from pools that their callers have added to `GameObjectPoolMgr`.
    void PlayEff(Vec3 position, std::string_view name);
    void PlayWordEffect(std::string_view word, Vec3 position);
    /// `callback` runs when the effect is over.
    ParticleCtrller* PlayBingoEffect(Vec3 position, std::string_view name, Action callback);
    /// Flies a coin from the origin to `target`; `callback` runs on arrival, or at once when there is no coin.
    void PlayCoinEffect(Vec3 target, Action callback, float duration);
    /// Draws the effect above the canvas that `element` is on.
    void PlayUiEffect(std::string_view name, Node& parent, const Node& element, float scale);

private:
    void Init();
    void AddPool(std::string_view pool, std::string_view templateSuffix, int maxCount, int initCount);
    Node* SpawnTrail(RewardType type, Vec3 from, bool isWorld);

    Ref<ResLoader> m_Loader;
    Ref<GamingPanel> m_MainPanel;
    /// The flight under way.
    Sequence m_Seq;
};

}  // namespace Tallowin::Game
