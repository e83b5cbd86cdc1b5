#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Switches its node off some time after each switching on.
class AutoDisableBehaviour final : public Component {
public:
    /// Seconds of game time; never, unless above 0. A new value counts from the next switching on.
    float delayTime() const { return m_DelayTime; }
    void SetDelayTime(float seconds) { m_DelayTime = seconds; }

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimeReach(int tick);

    float m_DelayTime = -1;
    int m_TimeItemID = 0;
};

}  // namespace Dorvi
