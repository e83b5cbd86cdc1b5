#pragma once

#include <memory>
#include <utility>

#include "core/toolkit/fsm_state_factory.h"

namespace Dorvi {

/// Runs an entity through states: a current one, and a global one that executes before it. The entity, usually the
/// machine's owner, must outlive the machine. A state may change the machine's state from inside `Execute`.
template <class T>
class FSMStateMachine {
public:
    using State = std::shared_ptr<FSMState<T>>;
    using Factory = std::shared_ptr<FSMStateFactory<T>>;

    explicit FSMStateMachine(T& entity) : m_Entity(&entity) {}
    virtual ~FSMStateMachine() = default;

    /// Forgets the three states without running their hooks.
    void ResetStateMachine(T& entity, Factory factory) {
        m_CurrentState = m_PreviousState = m_GlobalState = nullptr;
        m_Entity = &entity;
        m_StateFactory = std::move(factory);
    }

    const State& currentState() const { return m_CurrentState; }
    const State& previousState() const { return m_PreviousState; }
    const State& globalState() const { return m_GlobalState; }

    const Factory& stateFactory() const { return m_StateFactory; }
    void SetStateFactory(Factory factory) { m_StateFactory = std::move(factory); }

    /// A machine that is not running skips `UpdateState`; it still changes state.
    bool isRunning() const { return m_IsRunning; }
    void SetIsRunning(bool running) { m_IsRunning = running; }

    void SetCurrentState(State state) {
        if (state == m_CurrentState) return Log::i("Change To SameState!");
        if (const State leaving = m_CurrentState) {
            leaving->Exit(*m_Entity);
            m_PreviousState = leaving;
        }
        m_CurrentState = state;
        if (state) state->Enter(*m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    void SetCurrentStateByID(IntKey auto key, bool forceCreate = false) {
        State state = StateOf(key, forceCreate);
        if (!state) return Log::w("Not Find State By ID:{0}", key);
        SetCurrentState(std::move(state));
    }

    /// Setting the same state again makes it exit and enter.
    void SetGlobalState(State state) {
        if (const State leaving = m_GlobalState) leaving->Exit(*m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(*m_Entity);
        OnGlobalStateChange();
    }

    void SetGlobalStateByID(IntKey auto key, bool forceCreate = false) {
        if (State state = StateOf(key, forceCreate)) SetGlobalState(std::move(state));
    }

    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (const State state = m_GlobalState) state->Execute(*m_Entity, dt);
        if (const State state = m_CurrentState) state->Execute(*m_Entity, dt);
    }

    /// A derived machine decides which states hear a message.
    virtual void SendMsg(int /*key*/, const Args& /*args*/) {}

protected:
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

    T& entity() const { return *m_Entity; }

private:
    State StateOf(IntKey auto key, bool forceCreate) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    T* m_Entity;
    State m_CurrentState;
    State m_PreviousState;
    State m_GlobalState;
    Factory m_StateFactory;
    bool m_IsRunning = true;
};

}  // namespace Dorvi
