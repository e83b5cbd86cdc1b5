#pragma once

#include "core/base/run.h"

namespace Dorvi {

/// What the services ask of the ad system, which stands on the floor above and fills these in at boot.
struct AdSystemHooks {
    static AdSystemHooks& S() {
        static AdSystemHooks hooks;
        return hooks;
    }

    /// Starts the ad manager and its SDK, as the last step of the start-up.
    Action init;
    /// Builds the ad data and preloads every ad: right after `init`, or as soon as the tables are loaded.
    Action loadAds;
    /// Builds the ad data anew, after the remote configuration has replaced its tables.
    Action reloadAds;
};

}  // namespace Dorvi
