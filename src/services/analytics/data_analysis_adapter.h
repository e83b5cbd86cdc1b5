#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "services/analytics/event_params.h"
#include "services/startup/sdk_adapter.h"

namespace Dorvi {

/// Turns the analytics hub's calls into those of one SDK. Whatever that SDK has no use for does nothing. A label
/// that is a null value, or an empty text where it is one, means that there is none.
class IDataAnalysisAdapter : public virtual ISDKAdapter {
public:
    virtual std::string_view platform() const = 0;

    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus() {}

    virtual void LevelBegin(std::string_view /*levelID*/) {}
    virtual void LevelComplate(std::string_view /*levelID*/) {}
    virtual void LevelFailed(std::string_view /*levelID*/, std::string_view /*reason*/) {}
    virtual void SetUserLevel(int /*level*/) {}

    virtual void CustomEvent(std::string_view /*eventID*/, const Value& /*label*/) {}
    virtual void CustomValueEvent(std::string_view /*eventID*/, float /*value*/, std::string_view /*label*/,
                                  const std::optional<TextMap>& /*dic*/) {}
    virtual void CustomValueEvent(std::string_view /*eventID*/, float /*value*/, std::string_view /*label*/,
                                  const std::optional<ValueMap>& /*dic*/) {}
    virtual void CustomEventDic(std::string_view /*eventID*/, const TextMap& /*dic*/) {}
    virtual void CustomEventDic(std::string_view /*eventID*/, const ValueMap& /*dic*/) {}

    virtual void CustomEventDuration(std::string_view /*eventID*/, int64_t /*duration*/) {}
    virtual void CustomEventMapValue(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void CustomEventMapSend(std::string_view /*eventID*/) {}
    virtual void CheckRemoteConfig() {}

    /// These reach every adapter, and each tells from the class name whether it is meant.
    virtual void AddIgnoreEvent(std::string_view /*adapterClassName*/, std::span<const std::string> /*eventIDs*/) {}
    virtual void AddWhiteListEvent(std::string_view /*adapterClassName*/, std::span<const std::string> /*eventIDs*/) {}
};

}  // namespace Dorvi
