#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// The base of the tweens that a template sets up.
class TweenBehaviour : public Component {
public:
    virtual void StartAnim(float /*delayTime*/) {}
    virtual void StopAnim() {}

    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void OnStart() override;

    /// For subclasses that can loop.
    bool m_IsLoop = false;

private:
    /// Set from outside, it plays the tween once.
    bool m_DebugFlag = false;
    bool m_AutoPlayOnStart = false;
};

}  // namespace Dorvi
