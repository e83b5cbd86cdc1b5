#pragma once

namespace Dorvi {

/// Makes the components of this folder known to templates.
void RegisterListComponents();

}  // namespace Dorvi
