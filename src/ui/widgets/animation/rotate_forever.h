#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Turns a node round and round at an even speed.
class RotateForever final : public Component {
public:
    /// Replaces the turning that it started before. Null is its own node.
    void StartAnim(Node* target);

    void Bind(Fields& fields) override;

    /// Towards greater angles, which is clockwise when seen from behind the screen.
    bool clockwise = true;
    bool y_Axis = false;

protected:
    void OnEnable() override { StartAnim(m_object); }

private:
    Ref<Node> m_object;
    /// Seconds for one turn.
    float m_Duration = 5;
    Tween m_Tween;
};

}  // namespace Dorvi
