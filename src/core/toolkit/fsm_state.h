#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "core/engine_names.h"
#include "engine/base/value.h"
#include "platform/type_name.h"

namespace Dorvi {

/// One state of an `FSMStateMachine` over an entity of type `T`.
template <class T>
class FSMState {
public:
    virtual ~FSMState() = default;

    virtual std::string stateName() const { return Platform::ShortTypeName(typeid(*this)); }
    virtual void Enter(T& /*entity*/) {}
    virtual void Execute(T& /*entity*/, float /*dt*/) {}
    virtual void Exit(T& /*entity*/) {}
    virtual void OnMsg(T& /*entity*/, int /*key*/, const Args& /*args*/) {}
};

/// A step from one state to another, by their names.
template <class T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string source, std::string target)
        : m_SourceStateName(std::move(source)), m_TargetStateName(std::move(target)) {}

    const std::string& sourceStateName() const { return m_SourceStateName; }
    const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

}  // namespace Dorvi
