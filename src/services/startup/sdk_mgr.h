#pragma once

#include "core/base/mono_singleton.h"
#include "engine/base/event.h"

namespace Dorvi {

/// Starts the outside services. Analytics come first and without adapters; all else waits, in a fixed order, for the
/// first answer to the request for permissions, whatever that answer is.
class SDKMgr final : public TMonoSingleton<SDKMgr> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[SDK]/SDKMgr"};

    void Init();

    /// The application says when its tables are in place, before or after `Init`. No ads are loaded until then.
    void OnTablesLoaded();

    /// For what needs the remote-config service. The callbacks run once, in order, if its dependency check passes;
    /// one that is registered after that never runs.
    void RegisterFilebaseDepInitCB(Action callback);

private:
    void CheckPermission();
    void InitSDKAfterRequestPermission();
    void InitFirebaseDependence();

    void OnApplicationFocus(bool focused) override;

    bool m_PermissionChecked = false;
    bool m_AreTablesLoaded = false;
    Event<> m_FirebaseDepFuncs;
};

}  // namespace Dorvi
