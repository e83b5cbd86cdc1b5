#pragma once

namespace Dorvi {

/// The framework's events. All id enumerations share the one key space of the bus, each in its own range. A comment
/// gives the arguments of an event that has any.
enum class EngineEventID {
    EngineEventIDMin = 1000000,
    OnPanelUpdate,
    OnGuideIdChange,                ///< guide id
    OnApplicationFocusChange,       ///< has focus
    OnApplicationPauseChange,       ///< paused
    OnAfterApplicationPauseChange,  ///< paused
    OnAfterApplicationFocusChange,  ///< has focus
    OnApplicationQuit,
    BackKeyDown,  ///< the back-key record
    OnShare2Social,
    OnAchievementComplate,
    OnAchievementFinish,
    OnDateUpdate,
    OnSignStateChange,
    OnShareCaptureBegin,
    OnShareCaptureEnd,
    OnLanguageChange,
    OnLanguageTableSwitchFinish,
    OnNeedShowBanner,
    OnNeedHideBanner,
    OnWorldHandBeClick,
    OnWebSocketOpen,        ///< connection count
    OnWebsocketBinaryRecv,  ///< package body
    OnWebsocketStringMsg,   ///< text
    OnWebsocketError,
};

constexpr int FirstEnumValue(EngineEventID) {
    return static_cast<int>(EngineEventID::EngineEventIDMin);
}

/// The events of the ad system and the outside services.
enum class SDKEventID {
    SDKEventIDMin = 2000000,
    OnNoAdModeChange,
    OnFBRefreshPlayerInfoEvent,  ///< user id, success
    OnFBLoginEvent,              ///< success
    OnFBLogoutEvent,
    OnFBRefreshSelfScoreEvent,  ///< success
    OnFBRefreshRankScoreEvent,  ///< success
    OnFBRefreshFriendEvent,     ///< success
    OnFBPostScoreEvent,         ///< success
    OnFBRetrievePhoto,          ///< success, and then the picture
    OnShareImageFinish,
    OnFBRequestFinsh = 2000019,
    OnAppWallClosed,
    OnInstanceIDGet,
    OnCountryCodeGet,
    OnSDKConfSuccFetched,
    OnLibraABAllFetch,
    OnMixViewViewClicked,
    OnMixViewViewShowed,
    OnPemissionCallBack,
    OnAFStatusFetched,
    OnEmbedABFecthed,
};

constexpr int FirstEnumValue(SDKEventID) {
    return static_cast<int>(SDKEventID::SDKEventIDMin);
}

}  // namespace Dorvi
