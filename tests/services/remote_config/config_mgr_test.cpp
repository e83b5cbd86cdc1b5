#include "services/remote_config/config_mgr.h"

#include "core/util/helper.h"
#include "platform/preferences.h"
#include "resources/tables/framework/remote_config_table.h"
#include "support/resources/table_text.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using ConfigMgrTest = Testing::ServicesTest;

TEST_F(ConfigMgrTest, TheFirstOpeningIsKeptAndADamagedOneCountsAsNow) {
    const int64_t first = Helper::GetCurrentTimeSecond();
    EXPECT_EQ(ConfigMgr::S()->firstOpenTimeTicks(), first);
    RunSeconds(2);
    EXPECT_EQ(ConfigMgr::ResetInstance()->firstOpenTimeTicks(), first);

    Platform::Preferences::SetString(ConfigMgr::STARTTIMEKEY, "soon");
    EXPECT_EQ(ConfigMgr::ResetInstance()->firstOpenTimeTicks(), Helper::GetCurrentTimeSecond());
}

TEST_F(ConfigMgrTest, TheFirstOpeningIsReadUnderTheKeyThatEarlierStartsWrote) {
    Platform::Preferences::SetString("key_firstopen_second", "1700000000");
    EXPECT_EQ(ConfigMgr::ResetInstance()->firstOpenTimeTicks(), 1700000000);
}

TEST_F(ConfigMgrTest, TheAppIsOnlineUnlessAnotherStateIsGiven) {
    ExpectWarning("Can't find key key_app_state");
    EXPECT_TRUE(ConfigMgr::S()->isAppOnline());
    TDRemoteConfigTable::Parse(Testing::TableText("Id,Value", {"key_app_state, OnLine "}));
    EXPECT_TRUE(ConfigMgr::S()->isAppOnline());
    TDRemoteConfigTable::Parse(Testing::TableText("Id,Value", {"key_app_state,review"}));
    EXPECT_FALSE(ConfigMgr::S()->isAppOnline());
}

}  // namespace

}  // namespace Dorvi
