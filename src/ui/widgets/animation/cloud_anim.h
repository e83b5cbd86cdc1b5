#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Drifts its node along a wave. Whenever it leaves its area it comes in again from a random side.
class CloudAnim final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    /// With `ori` the cloud sets off from where it stands.
    void RandomPath(bool ori);

    /// In the parent's space.
    Rect m_Rect;
    /// One bound of the random speed.
    float m_SpeedX = 10;
    /// The height of the wave.
    float m_R = 5;
    float m_BaseY = 0;
    float m_CurrentSpeed = 0;
    Vec3 m_OriPosition;
};

}  // namespace Dorvi
