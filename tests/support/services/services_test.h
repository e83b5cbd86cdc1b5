#pragma once

#include "sdk/local/local_services.h"
#include "services/config/sdk_config.h"
#include "support/sdk/journal_reader.h"
#include "support/ui/ui_test.h"

namespace Testing {

/// The services floor with the shipped settings and nothing started. Change `SDKConfig::S()` and
/// `Sdk::LocalServices::S()`, or replace an SDK, and then call `StartServices`.
class ServicesTest : public UITest {
protected:
    ServicesTest();

    /// Starts the services as the application does once its tables are loaded, and runs the few frames in which the
    /// local ones give their first answers.
    void StartServices();
};

}  // namespace Testing
