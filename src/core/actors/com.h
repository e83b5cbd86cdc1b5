#pragma once

#include "core/base/defines.h"
#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

class AbstractActor;

/// A part of an actor. It is woken before it is started, however late it is added.
class ICom {
public:
    virtual ~ICom() = default;

    /// Null before the component is woken and after it is destroyed.
    AbstractActor* actor() const { return m_Actor; }

    /// Of two plain components, the one with the higher order is updated first.
    virtual int comOrder() const { return ComOrderDefine::DEFAULT; }

    void AwakeCom(AbstractActor& actor);
    virtual void OnComStart() {}
    virtual void OnComEnable() {}
    virtual void OnComUpdate(float /*dt*/) {}
    virtual void OnComLateUpdate(float /*dt*/) {}
    virtual void OnComDisable() {}
    virtual void DestroyCom();

protected:
    virtual void OnActorBind(AbstractActor& /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

private:
    AbstractActor* m_Actor = nullptr;
};

/// A component that its actor owns and updates.
class AbstractCom : public Object, public ICom {};

/// A component that is a behaviour on its actor's node, and takes its frame hooks from the engine.
class AbstractMonoCom : public Component, public ICom {
public:
    /// These two throw.
    void OnComUpdate(float dt) final;
    void OnComLateUpdate(float dt) final;

    /// Also removes the behaviour from its node.
    void DestroyCom() override;
};

/// Marks a component that a module manager registers by name.
class IModule {
public:
    virtual ~IModule() = default;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

/// Bases for the two ends of a networked game.
class AbstractClient : public Component {};
class AbstractServer : public Component {};

}  // namespace Dorvi
