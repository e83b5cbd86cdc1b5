/*
 * Registers the service components before a test body runs, and on request starts the SDK manager
 * and lets it settle.
 */
#include "support/services/services_test.h"

#include "services/service_components.h"
#include "services/startup/sdk_mgr.h"

namespace Testing {

ServicesTest::ServicesTest() {
    Dorvi::RegisterServiceComponents();
}

void ServicesTest::StartServices() {
    Dorvi::SDKMgr::S()->Init();
    Dorvi::SDKMgr::S()->OnTablesLoaded();
    RunFrames(4);
}

}  // namespace Testing
