/*
 * Binds the colliders' settings to named fields; each shape binds the shared ones first through
 * `Collider2D::Bind` and then adds its own measure.
 */
#include "engine/physics/collider_2d.h"

#include "engine/scene/fields.h"

namespace Engine {

void Collider2D::Bind(Fields& fields) {
    fields("isTrigger", m_IsTrigger)("offset", m_Offset)("friction", m_Friction)("bounciness", m_Bounciness);
}

void CircleCollider2D::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields("radius", m_Radius);
}

void BoxCollider2D::Bind(Fields& fields) {
    Collider2D::Bind(fields);
    fields("size", m_Size);
}

}  // namespace Engine
