#pragma once

namespace Dorvi {

/// Makes the components and data classes of this floor known to templates and ".data.json" files.
void RegisterResourceComponents();

}  // namespace Dorvi
