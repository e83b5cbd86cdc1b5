#pragma once

#include "core/base/mono_singleton.h"
#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Dorvi {

/// Marks a scene's world, and names its camera and the root of its scenery.
class WorldRoot final : public Component {
public:
    Camera* worldCamera() const { return m_WorldCamera; }
    Node* environmentRoot() const { return m_EnvironmentRoot; }

    void Bind(Fields& fields) override;

private:
    Ref<Camera> m_WorldCamera;
    Ref<Node> m_EnvironmentRoot;
};

/// Knows the `WorldRoot` that was in the scene when it was first asked for.
class WorldMgr final : public TMonoSingleton<WorldMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Singleton]/Mgr"};

    /// Null when there was none.
    WorldRoot* worldRoot() const { return m_WorldRoot; }

    void OnSingletonInit() override;
    void Bind(Fields& fields) override;

private:
    Ref<WorldRoot> m_WorldRoot;
};

}  // namespace Dorvi
