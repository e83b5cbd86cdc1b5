/*
 * Runs an effect's clock from activation to its end. OnCreate gathers the parts once; OnEnable
 * restarts the clock and measures the limit, so a reused node starts afresh; past the limit
 * OnUpdate shuts emission off, waits for the particles and destroys the node. The setters work by
 * moving that limit, and a negative one means no end.
 */
#include "game/boot_and_arena/effects/particle_ctrller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {
namespace {

/// The seconds that the last particles get.
constexpr float kGraceTime = 5;

}  // namespace

void ParticleCtrller::SetMaxTimeUseless(bool forever) {
    m_ForeverExistTag = forever;
    m_maxTime = kNoLimit;
}

void ParticleCtrller::ResetMaxTimeUseful(float newTime) {
    // A limit equal to the elapsed time makes the next update begin the ending.
    m_maxTime = newTime == -1 ? m_Time : newTime;
}

void ParticleCtrller::DestroyEffect() {
    m_maxTime = kNoLimit;
    for (const auto& system : particle_systems) system->Stop();
    node().Destroy();
}

void ParticleCtrller::SetAllLayers(int layer) {
    // Adds to the recorded order, so calls do not pile up: a renderer of order 3 goes to 103 for
    // 100, then to 203 for 200.
    for (const auto& [renderer, order] : originSorts) renderer->SetSortingOrder(layer + order);
}

void ParticleCtrller::OnCreate() {
    for (auto* animator : node().GetComponentsInChildren<Animator>()) particle_animations.emplace_back(animator);
    for (auto* renderer : node().GetComponentsInChildren<Renderer>()) {
        originSorts.emplace_back(renderer, renderer->sortingOrder());
    }
    for (auto* system : node().GetComponentsInChildren<ParticleSystem>()) {
        particle_systems.emplace_back(system);
        // Remembered because the ending switches looping off, and OnEnable must switch it on again
        // for just these.
        if (system->loop()) listLoopPs.emplace_back(system);
    }
}

void ParticleCtrller::OnEnable() {
    m_Time = 0;
    m_maxTime = std::exchange(m_ForeverExistTag, false) ? kNoLimit : MeasureLifetime();
    for (const auto& system : listLoopPs) system->SetLoop(true);
    for (const auto& system : particle_systems) system->SetEmissionEnabled(true);
}

void ParticleCtrller::OnUpdate() {
    m_Time += Time::deltaTime();
    if (m_maxTime < 0 || m_Time < m_maxTime) return;

    m_ForeverExistTag = false;
    bool isPlaying = false;
    for (const auto& system : particle_systems) {
        if (!system->prewarm()) system->SetLoop(false);
        system->SetEmissionEnabled(false);
        isPlaying |= system->isPlaying();
    }
    // With a limit of 2 seconds, particles that still play hold the node until just past 7; with
    // none playing it goes at once.
    if (isPlaying && m_Time <= m_maxTime + kGraceTime) return;
    node().Destroy();
    // Emptied before it is called, so a reused node cannot run an old callback.
    std::exchange(overCallback, nullptr)();
}

float ParticleCtrller::MeasureLifetime() const {
    float longestClip = 0;
    for (const auto& animator : particle_animations) longestClip = std::max(longestClip, animator->longestClipLength());
    float delay = 0;
    float length = 0;
    for (const auto& system : particle_systems) {
        delay = std::max(delay, system->startDelay());
        length = std::max({length, system->startLifetime(), system->duration()});
    }
    // The longest delay and the longest length may come from different systems, so the sum is an
    // upper bound: delay 1 with length 1 beside delay 0 with length 2 gives 3.
    return std::max(longestClip, delay + length);
}

}  // namespace Tallowin::Game
