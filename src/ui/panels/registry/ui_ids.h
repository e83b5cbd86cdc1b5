#pragma once

#include "core/base/enum_name.h"

namespace Dorvi {

/// The framework's panels. All panel ids share one space, each enumeration in its own range.
enum class EngineUI {
    Engine = 100000,
    FloatMessagePanel,
    LightMessagePanel,
    MsgBoxPanel,
    TransitionPanel,
    HighlightMaskPanel,
    GuideHandPanel,
    GuidePanel,
    MaskPanel,
    ColorFadeTransition,
    ExitPanel,
    RatePanel,
};

constexpr int FirstEnumValue(EngineUI) {
    return static_cast<int>(EngineUI::Engine);
}

/// The panels of the ad system and the outside services.
enum class SDKUI {
    MIN = 200000,
    AdTestPanel,
    FBTestPanel,
    NativeBannerTestPanel,
    AdDisplayer,
    NativeAdPanel,
    FBLoginPanel,
    FBLogoutPanel,
    FBPlayerInfoPanel,
    FBRankPanel,
    CrossExtensionPanel,
    NativeAdHandlerPanel,
    PromotePanel = 200013,
    VideoADPanel,
};

constexpr int FirstEnumValue(SDKUI) {
    return static_cast<int>(SDKUI::MIN);
}

/// A registered panel id as a parameter: a member of any of the id enumerations, or its number.
struct UIKey {
    constexpr UIKey(IntKey auto id) : value(static_cast<int>(id)) {}
    constexpr bool operator==(const UIKey&) const = default;

    int value;
};

}  // namespace Dorvi
