#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

class FieldSource;
class Material;
class Sprite;

/// The bounds of a number that is drawn at random.
struct FloatRange {
    float least = 0;
    float most = 0;
};

/// `[least, most]`, or one number for both.
void ReadField(const FieldSource& source, FloatRange& range);

/// Emits, moves and draws small sprites, all as its template's fields say; see docs/components.md.
///
/// It runs in game time and in its node's units. Each playing has a random source of its own, seeded by a count of
/// the playings so far, so effects neither disturb the game's random numbers nor differ from run to run.
class ParticleSystem final : public Renderer {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// Starts the emission from its beginning; particles that are alive go on.
    void Play();
    /// Ends the emission and lets the particles die.
    void Stop() { m_IsRunning = false; }
    void Clear() { m_Particles.clear(); }
    /// While its emission runs, enabled or not, or a particle is alive.
    bool isPlaying() const { return m_IsRunning || !m_Particles.empty(); }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }

    bool emissionEnabled() const { return m_IsEmissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_IsEmissionEnabled = enabled; }
    bool loop() const { return m_Loop; }
    /// Turned off, it lets the current cycle end.
    void SetLoop(bool loop) { m_Loop = loop; }
    bool prewarm() const { return m_Prewarm; }
    float duration() const { return m_Duration; }
    float startDelay() const { return m_StartDelay; }
    /// The longest that a particle lives.
    float startLifetime() const { return m_Lifetime.most; }

    /// Its own, made on first use. What counts of it is its clip.
    Material& material();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        /// Where in the world the node stood at its birth.
        Vec2 birthplace;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void OnLateUpdate() override;
    void Advance(float seconds);
    void MoveParticles(float seconds);
    /// Runs the emission's clock and says how many particles are due.
    int TakeDueCount(float seconds, float distance);
    Particle MakeParticle(Vec2 birthplace);
    float Pick(FloatRange range);
    std::optional<Rect> materialClip() const;

    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Sprite> m_Sprite;
    bool m_IsAdditive = false;
    float m_Duration = 1;
    float m_StartDelay = 0;
    bool m_Loop = false;
    bool m_Prewarm = false;
    bool m_PlayOnAwake = true;
    int m_Burst = 0;
    float m_Rate = 0;
    float m_RatePerUnit = 0;
    int m_MaxParticles = 200;
    FloatRange m_Radius;
    Vec2 m_Box;
    float m_Direction = 90;
    float m_Spread = 360;
    FloatRange m_Lifetime{1, 1};
    FloatRange m_Speed;
    FloatRange m_Size{1, 1};
    FloatRange m_Rotation;
    FloatRange m_Spin;
    std::vector<Color> m_Colors;
    float m_Gravity = 0;
    float m_Drag = 0;
    std::vector<float> m_SizeOverLife;
    std::vector<float> m_AlphaOverLife;
    bool m_FacesMotion = false;
    bool m_IsInWorldSpace = false;

    std::vector<Particle> m_Particles;
    std::minstd_rand m_Random;
    bool m_IsRunning = false;
    bool m_IsEmissionEnabled = true;
    bool m_IsBurstDue = false;
    /// Seconds into the cycle; negative during the start delay.
    float m_CycleTime = 0;
    /// The part of a particle that the rates have run up.
    float m_Owed = 0;
    /// Empty until the first step, since an effect is put in its place after it is switched on.
    std::optional<Vec2> m_LastPlace;
};

}  // namespace Engine
