#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The base of bodies and colliders. They hold only settings, and the node's simulated body follows every change.
class PhysicsComponent : public Component {
public:
    void OnFieldsChanged() override;

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        OnFieldsChanged();
    }
};

}  // namespace Engine
