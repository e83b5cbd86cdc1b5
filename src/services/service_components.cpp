#include "services/service_components.h"

#include "services/analytics/adapters/analytics_adapters.h"

namespace Dorvi {

void RegisterServiceComponents() {
    RegisterAnalyticsAdapters();
}

}  // namespace Dorvi
