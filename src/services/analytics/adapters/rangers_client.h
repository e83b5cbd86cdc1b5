/*
 * Separates the code that sends events and reads A/B values from the SDK that does the work.
 * Callers ask RangersClientMgr for its client and use the interface, without knowing which
 * implementation is behind it. The dummy answers with the caller's defaults, so code written
 * against the interface needs no special case for a build without the SDK.
 */
#pragma once

#include <memory>

#include "core/base/singleton.h"
#include "services/analytics/event_params.h"

namespace Dorvi {

/// The events and A/B values of the data platform.
class IRangersClient {
public:
    virtual ~IRangersClient() = default;

    virtual void InitConf(std::string_view appId, std::string_view channel) = 0;
    virtual void SetUserId(std::string_view uuid) = 0;
    virtual void SendEvent(std::string_view label, const ValueMap& dictParams) = 0;

    /// The default stands in for a value that is missing or of another type.
    virtual int GetABIntValue(std::string_view key, int defaultVal) const = 0;
    virtual std::string GetABStringValue(std::string_view key, std::string defaultVal) const = 0;
    virtual bool GetABBoolValue(std::string_view key, bool defaultVal) const = 0;
    virtual std::string GetABVersion() const = 0;
};

/// For a build without the SDK.
class RangersDummyClient final : public IRangersClient {
public:
    void InitConf(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void SendEvent(std::string_view, const ValueMap&) override {}
    int GetABIntValue(std::string_view, int defaultVal) const override { return defaultVal; }
    std::string GetABStringValue(std::string_view, std::string defaultVal) const override { return defaultVal; }
    bool GetABBoolValue(std::string_view, bool defaultVal) const override { return defaultVal; }
    // Empty here means that no experiment version is known.
    std::string GetABVersion() const override { return {}; }
};

class RangersClientMgr final : public TSingleton<RangersClientMgr> {
public:
    RangersClientMgr();

    // The manager keeps ownership, so the reference must not outlive it. The pointer is
    // dereferenced without a check, so the constructor has to set it.
    IRangersClient& client() { return *m_RangersInstance; }

private:
    std::unique_ptr<IRangersClient> m_RangersInstance;
};

}  // namespace Dorvi
