#pragma once

#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/fields.h"

namespace Engine {

using TrackValue = std::variant<bool, int, float, Vec2, Vec3, Color>;

/// The keyframes of one property of one node.
struct Track {
    enum class Property { Position, Offset, Scale, Rotation, Active, ComponentField };

    struct Key {
        float time = 0;
        TrackValue value;
        /// Of the way from the key before to this one.
        Easing easing;
    };

    /// Holds the first key's value before it and the last one's after it.
    TrackValue ValueAt(float time) const;

    std::string node;
    Property property = Property::Position;
    const std::type_info* component = nullptr;
    std::string field;
    /// At least one, in order of time, all of the property's type.
    std::vector<Key> keys;
};

/// A track's property found in one tree, and the value that it had then: its rest.
class TrackTarget {
public:
    TrackTarget(const Track& track, Node& root);

    /// False when the tree has no such node or component, or has lost it. Writing then does nothing.
    bool exists() const { return m_Property == Track::Property::ComponentField ? !!m_Component : !!m_Node; }
    void Write(const TrackValue& value) const;
    void Restore() const { Write(m_Rest); }

private:
    Track::Property m_Property;
    Ref<Node> m_Node;
    Ref<Component> m_Component;
    Field m_Field;
    TrackValue m_Rest;
    Vec2 m_RestPosition;
};

/// Throws for a field of a type that cannot be animated.
TrackValue ReadTrackValue(const Field& field);
/// The component of exactly this class on the node at `path`, or null.
Component* FindAnimatedComponent(Node& root, std::string_view path, const std::type_info& type);

}  // namespace Engine
