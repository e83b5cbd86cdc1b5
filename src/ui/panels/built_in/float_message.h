#pragma once

#include <string>

#include "core/base/singleton.h"

namespace Dorvi {

/// Shows toasts: short texts that float up over every screen and fade.
class FloatMessage final : public TSingleton<FloatMessage> {
public:
    void ShowMsg(std::string msg);
    /// The same on the panel registered as `EngineUI::LightMessagePanel`.
    void ShowLightMsg(std::string msg);
};

}  // namespace Dorvi
