#include <set>

#include "sdk/device/permissions.h"
#include "sdk/local/answers.h"

namespace Sdk {
namespace {

/// Grants whatever is asked for, one permission a frame.
class LocalPermissions final : public Permissions {
public:
    bool IsPermissionGranted(std::string_view permissionName) const override {
        return m_Granted.contains(permissionName);
    }

    void RequestPermissionAsync(std::vector<std::string> permissionNames, Listener listener) override {
        if (permissionNames.empty()) return;
        Answers::Post({this, [this, names = std::move(permissionNames), listener] {
                           m_Granted.insert(names.front());
                           RequestPermissionAsync({names.begin() + 1, names.end()}, listener);
                           listener(names.front(), Answer::Granted);
                       }});
    }

private:
    std::set<std::string, std::less<>> m_Granted;
};

}  // namespace

std::unique_ptr<Permissions> Permissions::MakeDefault() {
    return std::make_unique<LocalPermissions>();
}

}  // namespace Sdk
