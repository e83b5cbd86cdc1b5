#pragma once

namespace Dorvi {

/// Makes the adapter classes known under the names that their settings give.
void RegisterAnalyticsAdapters();

}  // namespace Dorvi
