/*
 * Simulates particles and draws them as quads. Play resets the clock and the random seed; each
 * late update then calls Advance, which ages and moves the living particles, asks TakeDueCount how
 * many are due by time and distance, and adds them. A particle's position is relative to its
 * birthplace, and Draw decides whether that offset starts from the birthplace or from where the
 * node is now. An empty m_LastPlace means that no step has been taken since Play.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"

namespace Engine {
namespace {

constexpr float kPrewarmStep = 1.0f / 30;

uint32_t s_PlayCount = 0;

/// The value at `share` of a list spread evenly from 0 to 1; 1 for an empty list.
float FactorAt(const std::vector<float>& factors, float share) {
    if (factors.empty()) return 1;
    // For the factors 0, 1, 0 a share of 0.25 gives position 0.5, halfway between the first two,
    // so 0.5. A share of 1 lands on the last index, which has no neighbour to blend with.
    const float position = share * static_cast<float>(factors.size() - 1);
    const auto index = static_cast<size_t>(position);
    if (index + 1 >= factors.size()) return factors.back();
    return Lerp(factors[index], factors[index + 1], position - static_cast<float>(index));
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

void ReadField(const FieldSource& source, FloatRange& range) {
    // The two bounds may come in either order: 5, 2 becomes 2 to 5.
    Vec2 bounds;
    ReadField(source, bounds);
    range = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
}

void ParticleSystem::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("sprite", m_Sprite)("additive", m_IsAdditive)("playOnAwake", m_PlayOnAwake);
    fields("duration", m_Duration)("startDelay", m_StartDelay)("loop", m_Loop)("prewarm", m_Prewarm);
    fields("burst", m_Burst)("rate", m_Rate)("ratePerUnit", m_RatePerUnit)("maxParticles", m_MaxParticles);
    fields("radius", m_Radius)("box", m_Box)("direction", m_Direction)("spread", m_Spread);
    fields("lifetime", m_Lifetime)("speed", m_Speed)("size", m_Size)("rotation", m_Rotation)("spin", m_Spin);
    fields("colors", m_Colors)("sizeOverLife", m_SizeOverLife)("alphaOverLife", m_AlphaOverLife);
    fields("gravity", m_Gravity)("drag", m_Drag)("faceMotion", m_FacesMotion)("worldSpace", m_IsInWorldSpace);
}

void ParticleSystem::Play() {
    constexpr uint32_t kSeedScatter = 2654435761;  // Neighbouring seeds would begin with like numbers.
    // The count goes up with every Play, so systems started in the same frame still differ.
    m_Random.seed(++s_PlayCount * kSeedScatter);
    m_IsRunning = m_IsBurstDue = true;
    // The delay is time below 0, during which TakeDueCount gives out nothing.
    m_CycleTime = -m_StartDelay;
    m_Owed = 0;
    m_LastPlace.reset();

    // Room for the most that the clock can keep alive, so that a steady effect never allocates again.
    const float cycles = m_Loop && m_Duration > 0 ? m_Lifetime.most / m_Duration + 1 : 1;
    // A looping burst of 10 every second with a lifetime of 2 and no rate gives 10 * 3 + 1 = 31.
    // Births by distance are not foreseen here.
    const float alive = static_cast<float>(m_Burst) * cycles + m_Rate * (m_Lifetime.most + Time::kMaxDeltaTime) + 1;
    m_Particles.reserve(std::max(0, std::min(static_cast<int>(alive), m_MaxParticles)));
}

void ParticleSystem::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!isPlaying()) return;
    // Holds only for the first update after Play, as Advance sets m_LastPlace. The steps cover the
    // delay and one longest lifetime, so the effect appears as if it had long been running.
    if (!m_LastPlace && m_Loop && m_Prewarm) {
        const auto steps = static_cast<int>((m_StartDelay + m_Lifetime.most) / kPrewarmStep);
        for (int i = 0; i < steps; ++i) Advance(kPrewarmStep);
    }
    Advance(Time::deltaTime());
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that the dead make room under the limit and the newborn start at age
    // 0.
    MoveParticles(seconds);

    const Affine& toWorld = node().localToWorld();
    const Vec2 lastPlace = m_LastPlace.value_or(toWorld.origin);
    m_LastPlace = toWorld.origin;
    if (!m_IsRunning) return;
    // The node's present place is the origin of its own space, so the length of the unmapped last
    // place is the way travelled, measured in the node's units.
    const int due = TakeDueCount(seconds, m_RatePerUnit > 0 ? toWorld.Unmap(lastPlace).length() : 0);
    // Births that find no room, or fall due while emission is off, are dropped and not made up
    // later.
    const int count = m_IsEmissionEnabled ? std::min(due, m_MaxParticles - particleCount()) : 0;
    // Spread along the way that the node came, so that a fast trail has no gaps.
    for (int i = 1; i <= count; ++i) {
        // Four births lie at 1/4, 1/2, 3/4 and the whole of the way, so the last is where the node
        // is now.
        m_Particles.push_back(MakeParticle(Lerp(lastPlace, toWorld.origin, static_cast<float>(i) / count)));
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float keptSpeed = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - Vec2{0, m_Gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::TakeDueCount(float seconds, float distance) {
    m_CycleTime += seconds;
    if (m_CycleTime < 0) return 0;

    const int burst = std::exchange(m_IsBurstDue, false) ? m_Burst : 0;
    // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, which gives 2 births
    // now and leaves 0.5 for the next step.
    m_Owed += m_Rate * seconds + m_RatePerUnit * distance;
    const float whole = std::floor(m_Owed);
    m_Owed -= whole;
    if (m_CycleTime >= m_Duration) {
        // A looping system readies its next burst, and any other stops after this batch. The clock
        // keeps what ran over, so 2.1 of a duration of 2 becomes 0.1; a duration of 0 is kept away
        // from fmod.
        m_IsRunning = m_IsBurstDue = m_Loop;
        m_CycleTime = m_Duration > 0 ? std::fmod(m_CycleTime, m_Duration) : 0;
    }
    // Limited while still a float, since converting one too large for an int is undefined.
    return burst + static_cast<int>(std::min(whole, static_cast<float>(m_MaxParticles)));
}

ParticleSystem::Particle ParticleSystem::MakeParticle(Vec2 birthplace) {
    constexpr FloatRange kAboutZero{-0.5f, 0.5f};
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const Vec2 heading = Heading(m_Direction + m_Spread * Pick(kAboutZero));
    const Vec2 inBox = m_Box * Vec2{Pick(kAboutZero), Pick(kAboutZero)};
    // The radius pushes the start out along the heading, so particles fly away from the centre.
    // The lifetime has a lower limit because Draw divides by it.
    return {
        .birthplace = birthplace,
        .position = inBox + heading * Pick(m_Radius),
        .velocity = heading * Pick(m_Speed),
        .lifetime = std::max(Pick(m_Lifetime), static_cast<float>(Time::kTolerance)),
        .size = Pick(m_Size),
        .rotation = Pick(m_Rotation),
        .spin = Pick(m_Spin),
        .color = m_Colors.empty() ? Color() : m_Colors[m_Random() % m_Colors.size()],
    };
}

float ParticleSystem::Pick(FloatRange range) {
    return Lerp(range.least, range.most, static_cast<float>(m_Random()) / static_cast<float>(std::minstd_rand::max()));
}

Material& ParticleSystem::material() {
    if (!m_Material) m_Material = std::make_shared<Material>();
    return *m_Material;
}

std::optional<Rect> ParticleSystem::materialClip() const {
    const std::optional<Rect> clip = m_Material ? m_Material->clip() : std::nullopt;
    const Camera* camera = clip ? CameraOf(node()) : nullptr;
    if (!camera) return std::nullopt;
    // The clip is taken relative to the camera, so it is shifted by the camera's position to get a
    // window in the world.
    return Affine{.origin = camera->node().position().xy()}.MapBounds(*clip);
}

void ParticleSystem::Draw(DrawList& list) {
    if (m_Particles.empty()) return;
    if (m_IsAdditive) list.SetBlend(Blend::Additive);
    // The quad is 1 wide, which makes a particle's size its width: a sprite of 200 by 100 gets a
    // height of 0.5.
    const float height = m_Sprite ? m_Sprite->size().y / m_Sprite->size().x : 1;
    const Rect quad{-0.5f, -height / 2, 1, height};
    const std::optional<Rect> window = materialClip();
    if (window) list.PushClip(*window);

    Affine toWorld = node().localToWorld();
    for (const Particle& particle : m_Particles) {
        const float share = particle.age / particle.lifetime;
        const float motion = m_FacesMotion ? std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg : 0;
        const Vec2 right = Heading(particle.rotation + motion) * particle.size * FactorAt(m_SizeOverLife, share);
        const Color color = particle.color.WithAlpha(particle.color.a * FactorAt(m_AlphaOverLife, share));
        // Only the origin is replaced, so the node's present rotation and scale still act on
        // particles that were left behind.
        if (m_IsInWorldSpace) toWorld.origin = particle.birthplace;
        // The second axis is the first turned by 90 degrees at the same length, so the quad is
        // turned and scaled but not skewed.
        list.SetTransform(toWorld * Affine{right, {-right.y, right.x}, particle.position});
        if (m_Sprite) {
            list.DrawSprite(*m_Sprite, quad, color);
        } else {
            list.DrawRect(quad, color);
        }
    }
    if (window) list.PopClip();
}

}  // namespace Engine
