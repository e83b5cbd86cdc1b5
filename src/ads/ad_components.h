#pragma once

namespace Dorvi {

/// Registers the ad system's components and adapters, and gives the service start-up the means to start it.
void RegisterAdComponents();

}  // namespace Dorvi
