/*
 * Sums the live shakes once a frame and writes the total to the node as a local shift and turn. A
 * shake's strength runs linearly between 0 and 1 and scales its wobble; a one-off shake turns to
 * falling by itself at full strength, while a sustained one holds until StartFadeOut. The list
 * shares each shake with whoever kept StartShake's result, so a holder can still change it while
 * it runs.
 */
#include "game/boot_and_arena/effects/camera_shaker.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace Tallowin::Game {
namespace {

/// Two waves whose periods never line up: smooth, from -1 to 1, and without a pattern that the eye finds.
float Wobble(float phase) {
    return 0.6f * std::sin(phase * 2.3f) + 0.4f * std::sin(phase * 5.9f);
}

}  // namespace

void CameraShakeInstance::StartFadeIn(float seconds) {
    m_IsRising = true;
    m_FadeIn = seconds;
}

void CameraShakeInstance::StartFadeOut(float seconds) {
    m_IsRising = false;
    m_FadeOut = seconds;
}

Vec3 CameraShakeInstance::Advance(float seconds) {
    const float fadeTime = m_IsRising ? m_FadeIn : m_FadeOut;
    // A fade of 0.5 s with frames of 0.1 s moves the strength by 0.2 a frame; a fade of 0 covers
    // the whole range in one step.
    const float step = fadeTime > 0 ? seconds / fadeTime : 1;
    m_Strength = Clamp01(m_Strength + (m_IsRising ? step : -step));
    if (m_Strength == 1 && !m_IsSustained) m_IsRising = false;
    // Roughness scales the increment, not the total, so changing it in mid-shake alters the speed
    // without a jump.
    m_Phase += seconds * roughness;
    return Vec3(Wobble(m_Phase), Wobble(m_Phase * 1.3f), Wobble(m_Phase * 0.7f)) * (magnitude * m_Strength);
}

std::shared_ptr<CameraShakeInstance> CameraShaker::StartShake(float magnitude, float roughness, float fadeIn) {
    const auto& shake = m_Shakes.emplace_back(std::make_shared<CameraShakeInstance>());
    shake->magnitude = magnitude;
    shake->roughness = roughness;
    shake->StartFadeIn(fadeIn);
    return shake;
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
    const auto shake = StartShake(magnitude, roughness, fadeIn);
    shake->m_IsSustained = false;
    // Set directly, because StartFadeOut would also end the rise.
    shake->m_FadeOut = fadeOut;
}

void CameraShaker::Bind(Fields& fields) {
    fields("m_DefaultPosInfluence", m_DefaultPosInfluence)("m_DefaultRotInfluence", m_DefaultRotInfluence);
}

void CameraShaker::OnUpdate() {
    if (m_Shakes.empty()) return;
    Vec3 sum;
    for (const auto& shake : m_Shakes) sum += shake->Advance(Time::deltaTime());
    // Comes after the sum, so a dying shake still adds its last value of zero and the writes below
    // bring the node to rest before an empty list ends the updates.
    std::erase_if(m_Shakes, [](const auto& shake) { return shake->isInactive() && shake->deleteOnInactive; });
    node().SetLocalPosition(sum.xy() * m_DefaultPosInfluence);
    node().SetLocalRotation(sum.z * m_DefaultRotInfluence);
}

}  // namespace Tallowin::Game
