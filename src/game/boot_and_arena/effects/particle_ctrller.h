#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Tallowin::Game {

/// Ends an effect. It works out from the clips and particle systems how long the effect lasts, then stops the
/// emission, waits for the particles to die and destroys the node.
class ParticleCtrller final : public Component {
public:
    /// Lifts the time limit; with `forever`, for the next activation too.
    void SetMaxTimeUseless(bool forever);
    /// The limit counts from the activation. -1 ends the effect now.
    void ResetMaxTimeUseful(float newTime = -1);
    /// Without waiting, and without `overCallback`.
    void DestroyEffect();
    /// Raises every renderer by `layer` above the sorting order that it came with.
    void SetAllLayers(int layer);

    /// Runs once, just before the effect goes.
    Action overCallback;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr float kNoLimit = -1;

    void OnUpdate() override;
    float MeasureLifetime() const;

    std::vector<Ref<ParticleSystem>> particle_systems;
    std::vector<Ref<ParticleSystem>> listLoopPs;
    std::vector<Ref<Animator>> particle_animations;
    std::vector<std::pair<Ref<Renderer>, int>> originSorts;
    /// Seconds since the activation.
    float m_Time = 0;
    float m_maxTime = kNoLimit;
    bool m_ForeverExistTag = false;
};

}  // namespace Tallowin::Game
