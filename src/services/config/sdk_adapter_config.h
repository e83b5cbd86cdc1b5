#pragma once

#include <string_view>

namespace Platform {
class JsonFields;
}

namespace Dorvi {

/// The settings of one adapter. A subclass adds the adapter's own, and its `MapJson` calls this one first.
struct SDKAdapterConfig {
    virtual ~SDKAdapterConfig() = default;

    /// The name under which `ClassRegistry` knows the adapter.
    virtual std::string_view adapterClassName() const { return {}; }

    void MapJson(Platform::JsonFields& fields);

    bool isEnable = true;
    bool isDebugMode = false;
    int priority = 1;
};

}  // namespace Dorvi
