/*
 * Supplies the app ids and spaces out review requests by counting calls.
 */
#include "services/social/rate_mgr.h"

#include "services/config/sdk_config.h"

namespace Dorvi {

std::string RateMgr::iOS_App_ID() {
    return SDKConfig::S()->iosAppID;
}

std::string RateMgr::Android_App_ID() {
    return SDKConfig::S()->bundleIDAndroid;
}

bool RateMgr::RequestReviewCount(int frequency) {
    ++m_RateCount;
    // With 3, calls 3, 6 and 9 ask. Testing zero first avoids dividing by it.
    if (frequency == 0 || m_RateCount % frequency != 0) return false;
    RequestReview();
    return true;
}

}  // namespace Dorvi
