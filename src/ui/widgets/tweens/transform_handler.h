#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace Dorvi {

/// A node's turn as one number that goes on past 360, so that a tween can spin it any number of times.
class TransformHandler final : public Object {
public:
    explicit TransformHandler(Node& target) : m_Target(target) {}

    float degreeValue() const { return m_DegreeValue; }
    void SetDegreeValue(float degree) {
        m_DegreeValue = degree;
        if (m_Target) m_Target->SetLocalEulerAngles(Degree2Quaternion(degree));
    }

    /// The turn about z, as the angles that a node takes.
    static Vec3 Degree2Quaternion(float degree) { return {0, 0, degree}; }

private:
    Ref<Node> m_Target;
    float m_DegreeValue = 0;
};

}  // namespace Dorvi
