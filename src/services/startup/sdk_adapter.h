#pragma once

#include "core/engine_names.h"
#include "engine/base/object.h"
#include "services/config/sdk_adapter_config.h"

namespace Dorvi {

struct SDKConfig;

/// What stands between a manager and one outside SDK. Interfaces that extend it do so virtually.
class ISDKAdapter {
public:
    virtual ~ISDKAdapter() = default;

    virtual int GetPriorityScore() const = 0;
    /// Starts the SDK; false when a setting that it needs is missing. `adapterConfig` is null for an adapter that
    /// has no settings, and otherwise outlives the adapter.
    virtual bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) = 0;
};

/// An adapter that keeps its settings.
class AbstractSDKAdapter : public Object, public virtual ISDKAdapter {
public:
    int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }

    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override {
        m_AdapterConfig = adapterConfig;
        return DoAdapterInit(config, adapterConfig);
    }

protected:
    virtual bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) { return true; }

    const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

}  // namespace Dorvi
