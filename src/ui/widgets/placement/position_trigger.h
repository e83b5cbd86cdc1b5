#pragma once

#include "core/engine_names.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace Dorvi {

/// Calls back each time a position passes a threshold on one axis, as for laying track ahead of a runner.
class PositionTrigger {
public:
    enum class DirMode { X, Y, Z };

    /// `callBack` answers how far the threshold moves on.
    void Init(Vec3 initTriggerPos, Callback<Vec3()> positionGetter, Callback<float()> callBack, DirMode dirMode);
    /// Fires once for every step that has been passed. A step that leads no further ends this update.
    void Update();
    void AddTriggerOffset(float value) { m_TriggerPosition.*axis() += value; }
    bool IsPassTrigger(Vec3 position) const { return position.*axis() >= m_TriggerPosition.*axis(); }

private:
    float Vec3::*axis() const;

    Vec3 m_TriggerPosition;
    DirMode m_DirMode = DirMode::X;
    Callback<Vec3()> m_PositionGetter;
    Callback<float()> m_OnTriggerActive;
};

}  // namespace Dorvi
