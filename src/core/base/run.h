#pragma once

#include "core/engine_names.h"
#include "engine/base/callback.h"

namespace Dorvi {

/// A callback without a result: `Run<>`, `Run<int>`, `Run<bool, const Args&>`. Several in one are an `Event`.
template <class... Params>
using Run = Callback<void(Params...)>;

}  // namespace Dorvi
