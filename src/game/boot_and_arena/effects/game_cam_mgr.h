#pragma once

#include <memory>

#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Engine {
class Camera;
}

namespace Tallowin::Game {

class CameraShaker;
struct CameraShakeInstance;

/// The rig of the arena's camera, in the first scene.
class GameCamMgr final : public TMonoSingleton<GameCamMgr> {
public:
    void OnSingletonInit() override;

    /// Keeps the arena's width in view on a screen taller than 16:9, now and whenever the window is resized.
    void AdjustCamSize();

    Camera& gamingCamera() const;
    Vec3 camPosition() const { return node().position(); }
    void SetCamPosition(Vec3 position) { node().SetPosition(position); }
    void ResetCam();

    /// Starts the one sustained shake, or changes it.
    void StartShakeCam(float magnitude, float roughness, float fadeIn);
    void StopShakeCam(float fadeOut);
    /// Lets go of the sustained shake, so that the next one is new.
    void CleanCam();
    void ShakeExtraOnce(float magnitude, float roughness, float fadeTime);

    void Bind(Fields& fields) override;

private:
    Ref<Camera> m_GamingCam;
    /// The rig's pose at rest.
    Vec3 m_OriginPos;
    Vec3 m_OriginRotate;

    /// The camera's size as the scene gives it.
    float m_BaseSize = 5;
    Ref<CameraShaker> m_Shaker;
    std::shared_ptr<CameraShakeInstance> m_ShakeInstance;
};

}  // namespace Tallowin::Game
