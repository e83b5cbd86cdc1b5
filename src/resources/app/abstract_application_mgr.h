#pragma once

#include "core/base/mono_singleton.h"
#include "core/events/event_system.h"
#include "core/threads/thread_mgr.h"
#include "resources/language/i18_mgr.h"

namespace Dorvi {

/// The base of the application's first singleton. It runs the start order before its first frame, and turns the
/// engine's pause, focus and quit into events on the bus.
template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
public:
    /// Called every frame.
    Action onApplicationUpdate;

protected:
    /// The start order, after the language has been chosen.
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

private:
    void StartApp() {
        I18Mgr::S()->Init();
        // Here, on the main thread, before a service can post to it from another.
        ThreadMgr::S()->Init();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }

    void OnStart() final { StartApp(); }
    void OnUpdate() final { onApplicationUpdate(); }

    void OnApplicationPause(bool paused) final {
        EventSystem::S()->Send(EngineEventID::OnApplicationPauseChange, {paused});
        EventSystem::S()->Send(EngineEventID::OnAfterApplicationPauseChange, {paused});
    }

    void OnApplicationFocus(bool focused) final {
        EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, {focused});
        EventSystem::S()->Send(EngineEventID::OnAfterApplicationFocusChange, {focused});
    }

    void OnApplicationQuit() final {
        MonoSingleton::SetIsApplicationQuit(true);
        EventSystem::S()->Send(EngineEventID::OnApplicationQuit);
    }
};

}  // namespace Dorvi
