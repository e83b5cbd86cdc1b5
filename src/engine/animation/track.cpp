/*
 * Evaluates keyframes and carries their values to a node or a component's field. `Track::ValueAt`
 * finds the two keys around a time and blends them by type. `TrackTarget` looks its property up
 * once, remembers the rest value, and from then on writes values of that same type.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace Engine {
namespace {

bool Between(bool from, bool, float) {
    // A bool cannot be blended, so it holds the earlier key's value until the next key is reached.
    return from;
}

int Between(int from, int to, float t) {
    // Rounds to the nearest number instead of cutting off: from 0 to 3 at `t` 0.5 gives 1.5, which
    // becomes 2.
    return static_cast<int>(std::lround(Lerp<float>(from, to, t)));
}

template <class T>
T Between(const T& from, const T& to, float t) {
    return Lerp(from, to, t);
}

}  // namespace

TrackValue Track::ValueAt(float time) const {
    // The first key later than `time`, so a key exactly at `time` already counts as reached, and
    // of several keys at one time the last wins. It also keeps the divisor below above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;

    const float t = next->easing((time - last.time) / (next->time - last.time));
    // Both keys must hold the same type, or `std::get` throws.
    return std::visit([&]<class T>(const T& from) { return TrackValue(Between(from, std::get<T>(next->value), t)); },
                      last.value);
}

TrackTarget::TrackTarget(const Track& track, Node& root) : m_Property(track.property), m_Node(root.Find(track.node)) {
    if (!m_Node) return;
    // Read for every property, but needed by `Offset`, whose values are added to it. An offset's
    // rest is therefore zero, and restoring it returns the node to this position.
    m_RestPosition = m_Node->anchoredPosition();
    switch (m_Property) {
        case Track::Property::Position: m_Rest = m_RestPosition; break;
        case Track::Property::Offset: m_Rest = Vec2(); break;
        case Track::Property::Scale: m_Rest = m_Node->localScale().xy(); break;
        case Track::Property::Rotation: m_Rest = m_Node->localRotation(); break;
        case Track::Property::Active: m_Rest = m_Node->activeSelf(); break;
        case Track::Property::ComponentField:
            m_Component = FindAnimatedComponent(root, track.node, *track.component);
            if (!m_Component) break;
            m_Field = Fields::Of(*m_Component).Find(track.field);
            m_Rest = ReadTrackValue(m_Field);
            break;
    }
}

void TrackTarget::Write(const TrackValue& value) const {
    if (!exists()) return;
    switch (m_Property) {
        case Track::Property::Position: m_Node->SetAnchoredPosition(std::get<Vec2>(value)); break;
        case Track::Property::Offset: m_Node->SetAnchoredPosition(m_RestPosition + std::get<Vec2>(value)); break;
        case Track::Property::Scale: m_Node->SetLocalScale({std::get<Vec2>(value), m_Node->localScale().z}); break;
        case Track::Property::Rotation: m_Node->SetLocalRotation(std::get<float>(value)); break;
        case Track::Property::Active: m_Node->SetActive(std::get<bool>(value)); break;
        case Track::Property::ComponentField: {
            // Stores the value and tells whether it differed, so that the component is notified
            // only of real changes.
            const auto change = [&]<class T>(const T& next) { return std::exchange(*m_Field.As<T>(), next) != next; };
            if (std::visit(change, value)) m_Component->OnFieldsChanged();
            break;
        }
    }
}

TrackValue ReadTrackValue(const Field& field) {
    if (const auto* value = field.As<bool>()) return *value;
    if (const auto* value = field.As<int>()) return *value;
    if (const auto* value = field.As<float>()) return *value;
    if (const auto* value = field.As<Vec2>()) return *value;
    if (const auto* value = field.As<Vec3>()) return *value;
    if (const auto* value = field.As<Color>()) return *value;
    throw std::runtime_error(fmt::format("the field \"{}\" cannot be animated", field.name()));
}

Component* FindAnimatedComponent(Node& root, std::string_view path, const std::type_info& type) {
    const Node* node = root.Find(path);
    if (!node) return nullptr;
    for (const auto& owned : node->components()) {
        Component& component = *owned;
        // Compares the exact class, so a component of a derived class does not match.
        if (typeid(component) == type) return &component;
    }
    return nullptr;
}

}  // namespace Engine
