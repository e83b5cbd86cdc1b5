#pragma once

#include <string>

#include "core/base/singleton.h"

namespace Dorvi {

/// Asks, at every launch, whether the install came from an advertisement. Until the answer it counts as organic.
class InstallReferrerMgr final : public TSingleton<InstallReferrerMgr> {
public:
    void GetInstallReferer();

    bool isInit() const { return m_Init; }
    bool isNonOrganicUser() const { return !m_UserStatus; }
    bool isAdmobUser() const;
    const std::string& source() const { return m_Source; }

private:
    void OnReceiveRefererResult(bool isOrganic, const std::string& source);

    /// True for organic.
    bool m_UserStatus = true;
    bool m_Init = false;
    std::string m_Source;
};

}  // namespace Dorvi
