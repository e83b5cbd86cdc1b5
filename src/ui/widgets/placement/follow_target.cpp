#include "ui/widgets/placement/follow_target.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Dorvi {
namespace {

/// The angles that point a node's z axis this way.
Vec3 LookRotation(Vec3 way) {
    return Vec3(std::atan2(-way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z)) * kRadToDeg;
}

}  // namespace

void FollowTarget::SetTarget(Node* target) {
    m_Target = target;
    Follow(m_Axis);
}

void FollowTarget::Follow(Vec3 axis) {
    if (!m_Target) return;
    node().SetPosition(m_Target->position() * axis + m_Offset);
    // Subtracted from zero, since a negated 0 would count as half a turn.
    if (m_LookAtTarget) node().SetLocalEulerAngles(LookRotation(Vec3() - m_Offset));
}

void FollowTarget::Bind(Fields& fields) {
    fields("m_Target", m_Target)("m_Offset", m_Offset)("m_Axis", m_Axis)("m_LookAtTarget", m_LookAtTarget);
}

}  // namespace Dorvi
