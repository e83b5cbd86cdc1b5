#pragma once

namespace Dorvi {

/// Makes every component of this floor known to templates. Call it before the first panel opens.
void RegisterUIComponents();

}  // namespace Dorvi
