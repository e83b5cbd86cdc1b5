#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/run.h"

namespace Dorvi {

namespace AndroidPermissionDefine {

/// No storage permission, despite its name.
inline constexpr char STORAGE_PERMISSION[] = "android.permission.ACCESS_NETWORK_STATE";
inline constexpr char INTERNET[] = "android.permission.INTERNET";
inline constexpr char ACCESS_WIFI_STATE[] = "android.permission.ACCESS_WIFI_STATE";
inline constexpr char READ_PHONE_STATE[] = "android.permission.READ_PHONE_STATE";
inline constexpr char READ_EXTERNAL_STORAGE[] = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr char WRITE_EXTERNAL_STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr char ACCESS_COARSE_LOCATION[] = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr char WAKE_LOCK[] = "android.permission.WAKE_LOCK";
inline constexpr char REQUEST_INSTALL_PACKAGES[] = "android.permission.REQUEST_INSTALL_PACKAGES";

/// Those that the services would like and the player may refuse.
inline constexpr const char* kSensitive[] = {READ_PHONE_STATE, WRITE_EXTERNAL_STORAGE, ACCESS_COARSE_LOCATION};

}  // namespace AndroidPermissionDefine

/// Takes the permission's name.
using PermissionListener = Run<const std::string&>;

/// Whom to tell of each kind of answer. Any of them may be empty.
struct AndroidPermissionCallback {
    void OnPermissionGranted(const std::string& name) const { OnPermissionGrantedAction(name); }
    void OnPermissionDenied(const std::string& name) const { OnPermissionDeniedAction(name); }
    void OnPermissionDeniedAndDontAskAgain(const std::string& name) const {
        OnPermissionDeniedAndDontAskAgainAction(name);
    }

    PermissionListener OnPermissionGrantedAction;
    PermissionListener OnPermissionDeniedAction;
    PermissionListener OnPermissionDeniedAndDontAskAgainAction;
};

/// The runtime-permission plug-in. A request returns at once, and is answered later, once for each permission.
namespace AndroidPermissionsManager {

bool IsPermissionGranted(std::string_view permissionName);
void RequestPermission(std::string_view permissionName, AndroidPermissionCallback callback);
void RequestPermission(std::vector<std::string> permissionNames, AndroidPermissionCallback callback);

}  // namespace AndroidPermissionsManager

namespace CustomExtensions {

using AndroidPermissionsManager::IsPermissionGranted;

/// Calls nobody when the permission is granted already.
void RequestPermission(std::string_view permission, PermissionListener onGrantedCallback = nullptr,
                       PermissionListener onDeniedCallback = nullptr,
                       PermissionListener onDeniedAndDontAskAgainCallback = nullptr);
/// Asks for all of them, granted or not.
void RequestPermissions(std::vector<std::string> permissions, PermissionListener onGrantedCallback,
                        PermissionListener onDeniedCallback, PermissionListener onDeniedAndDontAskAgainCallback);
void RequestSensitivePermissions();

}  // namespace CustomExtensions
}  // namespace Dorvi
