/*
 * Fits the arena's camera to the screen and drives its shakes through the CameraShaker found below
 * this node. OnSingletonInit has to come first, since it records the base size and finds the
 * shaker that the other methods use. One sustained shake is kept in m_ShakeInstance, while extra
 * one-off shakes are handed over and forgotten.
 */
#include "game/boot_and_arena/effects/game_cam_mgr.h"

#include "core/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "game/boot_and_arena/effects/camera_shaker.h"

namespace Tallowin::Game {
namespace {

/// Height over width of the screen that the arena was laid out for.
constexpr float kDesignRatio = 1.778f;

}  // namespace

void GameCamMgr::OnSingletonInit() {
    m_BaseSize = m_GamingCam->orthographicSize();
    m_Shaker = node().GetComponentInChildren<CameraShaker>();
    Screen::onResized().Add(this, &GameCamMgr::AdjustCamSize);
    Log::i("InitCameraMgr");
}

void GameCamMgr::AdjustCamSize() {
    const float ratio = Screen::height() / Screen::width();
    // Scales from the recorded size, so repeated resizes do not add up. A base of 5 at a ratio of
    // 2 gives about 5.62.
    m_GamingCam->SetOrthographicSize(ratio > kDesignRatio ? m_BaseSize * ratio / kDesignRatio : m_BaseSize);
}

Camera& GameCamMgr::gamingCamera() const {
    return *m_GamingCam;
}

void GameCamMgr::ResetCam() {
    node().SetPosition(m_OriginPos);
    node().SetLocalEulerAngles(m_OriginRotate);
}

void GameCamMgr::StartShakeCam(float magnitude, float roughness, float fadeIn) {
    // A shake already held is changed in place and rises from its present strength, rather than a
    // second one being stacked on it.
    if (m_ShakeInstance) {
        m_ShakeInstance->magnitude = magnitude;
        m_ShakeInstance->roughness = roughness;
        m_ShakeInstance->StartFadeIn(fadeIn);
    } else {
        m_ShakeInstance = m_Shaker->StartShake(magnitude, roughness, fadeIn);
        // Keeps the faded shake in the shaker's list, so that a later start can raise it again.
        m_ShakeInstance->deleteOnInactive = false;
    }
}

void GameCamMgr::StopShakeCam(float fadeOut) {
    if (m_ShakeInstance) m_ShakeInstance->StartFadeOut(fadeOut);
}

void GameCamMgr::CleanCam() {
    // This does not fade the shake, so StopShakeCam must come first: afterwards no handle is left
    // here to end it.
    if (m_ShakeInstance) std::exchange(m_ShakeInstance, nullptr)->deleteOnInactive = true;
}

void GameCamMgr::ShakeExtraOnce(float magnitude, float roughness, float fadeTime) {
    m_Shaker->ShakeOnce(magnitude, roughness, fadeTime, fadeTime);
}

void GameCamMgr::Bind(Fields& fields) {
    fields("m_GamingCam", m_GamingCam)("m_OriginPos", m_OriginPos)("m_OriginRotate", m_OriginRotate);
}

}  // namespace Tallowin::Game
