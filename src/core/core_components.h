#pragma once

namespace Dorvi {

/// Lets templates name the components of this floor.
void RegisterCoreComponents();

}  // namespace Dorvi
