#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "engine/base/object.h"

namespace Dorvi {

/// Whether a platform is believed to serve one type of ad. All handlers of that platform and type share it.
class PlatformAdHandlerState final : public Object {
public:
    static PlatformAdHandlerState& Get(std::string_view platform, int adType);

    bool isEnable() const { return m_IsEnable; }
    /// Switches it off for a while, unless it is off already.
    void Pause();

private:
    bool m_IsEnable = true;
};

}  // namespace Dorvi
