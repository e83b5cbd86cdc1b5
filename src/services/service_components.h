#pragma once

namespace Dorvi {

/// Makes the components and adapters of the services floor known by their class names.
void RegisterServiceComponents();

}  // namespace Dorvi
