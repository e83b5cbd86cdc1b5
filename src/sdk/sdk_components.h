#pragma once

namespace Sdk {

/// Registers the components that the local services' own screens are made of.
void RegisterSdkComponents();

}  // namespace Sdk
