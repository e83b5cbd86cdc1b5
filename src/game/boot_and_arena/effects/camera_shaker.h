#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// One shake: a wobble that swells, holds and dies away.
struct CameraShakeInstance {
    /// A time of 0 means at once.
    void StartFadeIn(float seconds);
    void StartFadeOut(float seconds);

    float magnitude = 0;
    /// How fast it wobbles.
    float roughness = 0;
    /// Whether the shaker forgets it once it has died away.
    bool deleteOnInactive = true;

private:
    friend class CameraShaker;

    /// The wobble after this step: a shift in x and y, and a turn in z.
    Vec3 Advance(float seconds);
    bool isInactive() const { return !m_IsRising && m_Strength <= 0; }

    bool m_IsRising = true;
    bool m_IsSustained = true;
    float m_FadeIn = 0;
    float m_FadeOut = 0;
    float m_Strength = 0;
    float m_Phase = 0;
};

/// Moves and turns its node about the parent's origin by the sum of its shakes.
class CameraShaker final : public Component {
public:
    /// Holds until it is faded out.
    std::shared_ptr<CameraShakeInstance> StartShake(float magnitude, float roughness, float fadeIn);
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);

    void Bind(Fields& fields) override;

private:
    void OnUpdate() override;

    /// World units and degrees for a magnitude of 1.
    float m_DefaultPosInfluence = 0.15f;
    float m_DefaultRotInfluence = 1;
    std::vector<std::shared_ptr<CameraShakeInstance>> m_Shakes;
};

}  // namespace Tallowin::Game
