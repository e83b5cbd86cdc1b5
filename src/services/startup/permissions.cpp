/*
 * Wraps the device's permission plug-in in two layers. `AndroidPermissionsManager` turns each
 * answer of the plug-in into a call of the matching listener, and `CustomExtensions` packs three
 * separate listeners into the one callback object that this takes. Both single and grouped
 * requests end in the overload that takes a list.
 */
#include "services/startup/permissions.h"

#include "sdk/device/permissions.h"

namespace Dorvi {

bool AndroidPermissionsManager::IsPermissionGranted(std::string_view permissionName) {
    return Sdk::Permissions::S()->IsPermissionGranted(permissionName);
}

void AndroidPermissionsManager::RequestPermission(std::string_view permissionName, AndroidPermissionCallback callback) {
    RequestPermission(std::vector{std::string(permissionName)}, std::move(callback));
}

void AndroidPermissionsManager::RequestPermission(std::vector<std::string> permissionNames,
                                                  AndroidPermissionCallback callback) {
    using Answer = Sdk::Permissions::Answer;
    // Owns the listeners, because the answers arrive after this function has returned. It runs
    // once per permission, so a request for three names can reach three different listeners.
    const auto pass = [callback = std::move(callback)](const std::string& name, Answer answer) {
        switch (answer) {
            case Answer::Granted: return callback.OnPermissionGranted(name);
            case Answer::Denied: return callback.OnPermissionDenied(name);
            case Answer::DeniedForGood: return callback.OnPermissionDeniedAndDontAskAgain(name);
        }
    };
    Sdk::Permissions::S()->RequestPermissionAsync(std::move(permissionNames), pass);
}

void CustomExtensions::RequestPermission(std::string_view permission, PermissionListener onGrantedCallback,
                                         PermissionListener onDeniedCallback,
                                         PermissionListener onDeniedAndDontAskAgainCallback) {
    if (IsPermissionGranted(permission)) return;
    AndroidPermissionsManager::RequestPermission(
        permission, {onGrantedCallback, onDeniedCallback, onDeniedAndDontAskAgainCallback});
}

void CustomExtensions::RequestPermissions(std::vector<std::string> permissions, PermissionListener onGrantedCallback,
                                          PermissionListener onDeniedCallback,
                                          PermissionListener onDeniedAndDontAskAgainCallback) {
    // Unlike the single request, this doesn't look first at what is granted. `SDKMgr` relies on
    // that: its start-up goes on only when an answer comes, even if the player granted everything
    // long ago.
    AndroidPermissionsManager::RequestPermission(
        std::move(permissions), {onGrantedCallback, onDeniedCallback, onDeniedAndDontAskAgainCallback});
}

void CustomExtensions::RequestSensitivePermissions() {
    // Sends a separate request for each name, without listeners, and skips the granted ones: with
    // one of the three granted, two requests go out.
    for (const char* permission : AndroidPermissionDefine::kSensitive) RequestPermission(permission);
}

}  // namespace Dorvi
