/*
 * Loads the effect templates, builds a named pool from each, and plays effects by taking a node
 * from a pool, parenting it and placing it. InitEffectControl has to run before the effects of
 * these pools can play. Most effects get a ParticleCtrller, which ends them when their time is up;
 * combo words and flying icons go back to the pool by other ways. Only one icon flies at a time,
 * and m_Seq is what marks a flight as under way.
 */
#include "game/boot_and_arena/effects/effect_control.h"

#include "core/base/defines.h"
#include "core/base/log.h"
#include "core/scene/hierarchy_extensions.h"
#include "core/scene/transform_extensions.h"
#include "core/util/random_helper.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/ui/canvas.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/effects/game_cam_mgr.h"
#include "game/boot_and_arena/effects/particle_ctrller.h"
#include "game/economy/hud/gaming_panel.h"
#include "game/economy/rewards/reward_type.h"
#include "game/uiid.h"
#include "resources/loading/res_loader.h"
#include "resources/pools/game_object_pool_mgr.h"
#include "ui/panels/ui_mgr.h"
#include "ui/panels/ui_root.h"

namespace Tallowin::Game {
namespace {

/// Pools numbered from `first` to `last`, each named like its template.
struct PoolFamily {
    std::string_view prefix;
    int first, last, maxCount, initCount;

    // Name(3) of kMergeBursts gives "VFX_CombineNormal_new_3", which serves both as the pool's key
    // and as its template's name.
    std::string Name(int number) const { return fmt::format("{}{}", prefix, number); }
};

constexpr PoolFamily kMergeBursts{"VFX_CombineNormal_new_", 1, 11, 20, 5};
constexpr PoolFamily kMagnetGlows{"VFX_LightingBall_", 1, 11, 25, 4};
constexpr PoolFamily kMagnetChains{"VFX_magnetLightiingChains_", 1, 11, 25, 4};
// Both ends count, so the pools are Combo_2 to Combo_7; another count names a pool that Init does
// not build.
constexpr PoolFamily kComboWords{"Combo_", 2, 7, 5, 1};
constexpr std::string_view kOpenCardPool = "VFX_OpenCard_new";

/// The rewards that can fly, and how the names of their templates end.
constexpr std::pair<RewardType, std::string_view> kFlyingRewards[] = {
    {RewardType::Diamond, "_new"},
    {RewardType::Cash, "_new_BaXi"},
    {RewardType::Pic, "_new"},
};

constexpr Rect kComboArea = Rect::FromCorners({-1.7f, -1.8f}, {1.7f, 0.8f});
constexpr int kLeastComboTilt = -15;
constexpr int kMostComboTilt = 24;

// Seconds.
constexpr float kRestBeforeFlight = 0.3f;
// With the rest before it, a flight arrives 0.7 to 1.0 seconds after it was asked for.
constexpr float kShortestFlight = 0.4f;
constexpr float kLongestFlight = 0.7f;
constexpr float kRestOfCoin = 0.5f;

constexpr Vec3 kWordOffset{0, 2, -1.5f};
constexpr float kCoinEndScale = 0.5f;
constexpr int kUiEffectOrder = 50;
constexpr int kOverAllPanels = 30000;

// The key carries no template suffix; AddPool appends that only to load the template, so players
// need not know it.
std::string TrailPool(RewardType type) {
    return fmt::format("VFX_CollectionTrail_{}", KeyText(type));
}

std::string ResponsePool(RewardType type) {
    return fmt::format("VFX_CollectionResponse_{}", KeyText(type));
}

/// An effect at its parent's origin.
Node* Spawn(std::string_view pool, Node* parent, float scale = 1) {
    Node* effect = GameObjectPoolMgr::S()->Allocate(pool);
    if (!effect) return nullptr;
    // The parent comes first, since the reset places the effect relative to it.
    effect->SetParent(parent);
    CustomExtensions::ResetTrans(*effect, scale);
    return effect;
}

/// An effect that ends by itself.
ParticleCtrller* SpawnTimed(std::string_view pool, Node* parent, Vec3 position, float scale = 1) {
    Node* effect = Spawn(pool, parent, scale);
    if (!effect) return nullptr;
    effect->SetPosition(position);
    // A node that comes back from the pool may still have the controller of its last use, so one
    // is added only where it is missing.
    return &CustomExtensions::AddMissingComponent<ParticleCtrller>(*effect);
}

/// Gives the effect's parts the sorting orders from `order` up, each over the one before.
void DrawAt(Node& effect, int order) {
    // Three renderers from 30000 get 30000, 30001 and 30002, so a caller should leave room above
    // the order it passes.
    for (auto* renderer : effect.GetComponentsInChildren<Renderer>()) renderer->SetSortingOrder(order++);
}

}  // namespace

void EffectControl::InitEffectControl() {
    Log::i("InitEffectControl.");
    // The loader must exist before Init, because AddPool loads each template through it.
    m_Loader = ResLoader::Allocate("EffectControl");
    Init();
}

void EffectControl::PlayMergeEffect(Vec3 position, int level) {
    SpawnTimed(kMergeBursts.Name(level), &node(), position);
}

void EffectControl::PlayComboEffect(int count) {
    // The word starts at scale 0 and nothing here raises it; that is left to its clip. It gets no
    // ParticleCtrller either: it is recycled when the clip sends "RecycleThis" to ComBoBase.
    Node* word = Spawn(kComboWords.Name(count), &node(), 0);
    if (!word) return;
    const float x = RandomHelper::Range(kComboArea.min().x, kComboArea.max().x);
    const float y = RandomHelper::Range(kComboArea.min().y, kComboArea.max().y);
    word->SetLocalPosition({x, y});
    word->SetLocalRotation(static_cast<float>(RandomHelper::Range(kLeastComboTilt, kMostComboTilt + 1)));
    if (auto* animator = word->GetComponent<Animator>()) {
        // A pooled word may still hold the pose in which its last run ended, so the animator is
        // reset before the clip starts.
        animator->Rebind();
        animator->Play("ComboWordsGE_2048");
    }
}

void EffectControl::PlayFlyEffect(RewardType type, Vec3 from, Action callBack, bool isWorld) {
    if (!m_MainPanel) m_MainPanel = UIMgr::S()->FindPanel<GamingPanel>(UIID::GamingPanel);
    // The panel and the running flight are tested before SpawnTrail, so a refused flight takes no
    // node from the pool and SpawnTrail can rely on m_MainPanel. Whichever test fails, the
    // callback runs at once and the method ends.
    const Ref<Node> trail = m_MainPanel && !m_Seq ? SpawnTrail(type, from, isWorld) : nullptr;
    if (!trail) return callBack();

    const Vec3 counter = m_MainPanel->GetEffectFlyPos(type);
    const float seconds = RandomHelper::Range(kShortestFlight, kLongestFlight);
    m_Seq = Tweens::NewSequence(*this).Insert(kRestBeforeFlight, Tweens::Move(*trail, counter, seconds));
    // What rises from the arena stays under any popup that opens meanwhile; what leaves a popup is seen over it.
    const int order = isWorld ? m_MainPanel->maxSortingOrder() + 1 : kOverAllPanels;
    DrawAt(*trail, order);
    // The trail is held as a Ref and tested again, since it may be gone by the time it would
    // arrive, for example along with the panel that it was parented to. The counter's position is
    // the one read at the start, so the shine appears where the icon was sent. The callback comes
    // last, once the trail is back in its pool.
    m_Seq.OnComplete([this, type, trail, counter, order, callBack] {
        if (trail) GameObjectPoolMgr::S()->Recycle(trail);
        if (Node* shine = PlayDiamondShineEffect(type, counter, 1)) DrawAt(*shine, order);
        callBack();
    });
}

// Serves each of the flying rewards, not just diamonds, because the type picks the pool. The
// result is null when the pool gives nothing.
Node* EffectControl::PlayDiamondShineEffect(RewardType type, Vec3 position, float scale) {
    ParticleCtrller* shine = SpawnTimed(ResponsePool(type), &node(), position, scale);
    return shine ? &shine->node() : nullptr;
}

void EffectControl::CreatOpenCardsEffect(Node& parent) {
    SpawnTimed(kOpenCardPool, &parent, parent.position());
}

void EffectControl::PlaySuckWaitBallEffect(int level, Vec3 position, float scale) {
    SpawnTimed(kMagnetGlows.Name(level), &node(), position, scale);
}

// Unlike the effects parented to this node, these hang under the gameplay manager's effect root.
void EffectControl::PlayEff(Vec3 position, std::string_view name) {
    SpawnTimed(name, GameplayMgr::S()->EffectRoot(), position);
}

void EffectControl::PlayWordEffect(std::string_view word, Vec3 position) {
    SpawnTimed(fmt::format("p_eff_{}", word), &node(), position + kWordOffset);
}

// When the pool gives nothing the result is null and the callback is dropped without running, so a
// caller that waits for it must check the result.
ParticleCtrller* EffectControl::PlayBingoEffect(Vec3 position, std::string_view name, Action callback) {
    ParticleCtrller* effect = SpawnTimed(name, &node(), position);
    if (effect) effect->overCallback = std::move(callback);
    return effect;
}

void EffectControl::PlayCoinEffect(Vec3 target, Action callback, float duration) {
    ParticleCtrller* coin = SpawnTimed("coinEff", &node(), {});
    if (!coin) return callback();
    // The controller must not end the coin in flight. Passing true also covers an OnEnable that
    // comes after this call, which would otherwise measure a new limit.
    coin->SetMaxTimeUseless(true);
    Tweens::Scale(coin->node(), kCoinEndScale, duration).SetDelay(kRestOfCoin);
    // Move and scale share delay and duration, so the coin reaches half size just as it lands;
    // with a duration of 0.6 that is 1.1 seconds after the start. The limit is then set to the
    // time already elapsed, which lets the controller wind the coin down.
    Tweens::LocalMove(coin->node(), target, duration).SetDelay(kRestOfCoin).OnComplete([coin, callback] {
        coin->ResetMaxTimeUseful();
        callback();
    });
}

void EffectControl::PlayUiEffect(std::string_view name, Node& parent, const Node& element, float scale) {
    Node* effect = Spawn(name, &parent, scale);
    if (!effect) return;
    CustomExtensions::SetAllLayer(*effect, LayerDefine::LAYER_UI);
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    // The canvas is looked up from the element, not from the parent that holds the effect. On a
    // canvas of order 100 the effect draws at 150, and with no canvas at 50; all its renderers
    // share that one order.
    const int order = (canvas ? canvas->sortingOrder() : 0) + kUiEffectOrder;
    for (auto* renderer : effect->GetComponentsInChildren<Renderer>()) renderer->SetSortingOrder(order);
    for (auto* system : effect->GetComponentsInChildren<ParticleSystem>()) system->Play();
}

// Builds 46 pools: 39 numbered ones, a trail and a response for each of three rewards, and the
// open-card burst.
void EffectControl::Init() {
    for (const PoolFamily& family : {kMergeBursts, kMagnetGlows, kMagnetChains, kComboWords}) {
        for (int number = family.first; number <= family.last; ++number) {
            AddPool(family.Name(number), "", family.maxCount, family.initCount);
        }
    }
    for (const auto& [type, suffix] : kFlyingRewards) {
        AddPool(TrailPool(type), suffix, 15, 2);
        AddPool(ResponsePool(type), suffix, 10, 1);
    }
    AddPool(kOpenCardPool, "", 10, 1);
}

// Loads synchronously, so the pool can be used as soon as this returns. The pool is registered
// under the bare name, without the suffix.
void EffectControl::AddPool(std::string_view pool, std::string_view templateSuffix, int maxCount, int initCount) {
    auto prefab = m_Loader->LoadSync<Template>(fmt::format("{}{}", pool, templateSuffix));
    GameObjectPoolMgr::S()->AddPool(pool, std::move(prefab), maxCount, initCount);
}

Node* EffectControl::SpawnTrail(RewardType type, Vec3 from, bool isWorld) {
    Node* trail = Spawn(TrailPool(type), &node());
    if (!trail) return nullptr;
    // A point of the arena is seen by the gaming camera but the counter by the UI camera, so it is
    // converted between the two. A point of the UI needs no conversion: the trail moves under the
    // panel's game area, keeping its world transform, and takes the point as it is.
    if (isWorld) {
        const Camera& uiCamera = UIMgr::S()->uiRoot()->uiCamera();
        CustomExtensions::ScenePosition2UIPosition(GameCamMgr::S()->gamingCamera(), uiCamera, from, *trail);
    } else {
        trail->SetParent(m_MainPanel->GameArea(), Node::Keep::World);
        trail->SetPosition(from);
    }
    return trail;
}

}  // namespace Tallowin::Game
