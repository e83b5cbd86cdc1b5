#pragma once

namespace Dorvi {

void RegisterWidgetComponents();

}  // namespace Dorvi
