#include "ads/handlers/ad_handler.h"
#include "engine/scene/time.h"
#include "platform/text/strings.h"
#include "resources/tables/framework/remote_config_table.h"
#include "support/ads/ads_test.h"
#include "support/ads/scripted_mediation.h"
#include "support/resources/table_text.h"

// The remotely tuned ad constants: what holds when no value comes, and which values are taken. Each case runs in a
// process of its own, since a value once taken stays.
namespace Dorvi {
namespace {

using Sdk::AdEvent;
using testing::ElementsAre;
using testing::IsEmpty;

struct Tuning {
    const char* name;
    std::vector<std::string_view> remote;
    double tickSeconds;
    double failedWaitSeconds;
    /// Whether a unit above one loaded ad is loaded again.
    bool loadsAboveOneLoaded;
};

class AdTuning : public Testing::AdsTest, public testing::WithParamInterface<Tuning> {
protected:
    AdTuning() { m_Log.Allow("AD-AdLoadFailed"); }

    /// Runs until the SDK is asked for something, and answers how long that took.
    double SecondsUntilACall(double most = 60) {
        const double start = Time::realtimeSinceStartup();
        EXPECT_TRUE(RunUntil([&] { return !m_Calls.empty() || !(m_Calls = m_Sdk.TakeCalls()).empty(); }, most));
        return Time::realtimeSinceStartup() - start;
    }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls = std::exchange(m_Calls, {});
        for (std::string& call : m_Sdk.TakeCalls()) calls.push_back(std::move(call));
        return calls;
    }

    Testing::ScriptedMediation& m_Sdk = Sdk::Mediation::Replace<Testing::ScriptedMediation>();
    std::vector<std::string> m_Calls;
};

TEST_P(AdTuning, TheWaterfallTickTheWaitAfterAFailureAndTheCapFollowTheTakenValues) {
    SetUnits({"A,2,Video,zasdk,50,A", "B,2,Video,zasdk,30,B"});
    SetPlacements({});
    std::string rows = Testing::TableText("Id,Value", {});
    for (const std::string_view row : GetParam().remote) rows += Platform::ReplaceAll(row, ",", "\t") + "\n";
    TDRemoteConfigTable::Parse(rows);
    StartServices();
    SecondsUntilACall();
    EXPECT_THAT(TakeCalls(), ElementsAre("load A"));
    // A is still loading at the next tick, which goes on to B.
    EXPECT_NEAR(SecondsUntilACall(), GetParam().tickSeconds, 0.05);
    EXPECT_THAT(TakeCalls(), ElementsAre("load B"));

    m_Sdk.Raise("A", AdEvent::FailedToLoad);
    m_Sdk.Raise("B", AdEvent::Loaded);
    RunFrames(2);
    const AdHandler& a = *ads().GetAdInterface("Video")->GetHandlerList().at(0);
    ASSERT_EQ(a.adState(), AdState::Failed);
    const double failedAt = Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return a.adState() != AdState::Failed; }, 60));
    EXPECT_NEAR(Time::realtimeSinceStartup() - failedAt, GetParam().failedWaitSeconds, 0.05);
    RunSeconds(GetParam().tickSeconds + 0.1);
    EXPECT_EQ(a.adState(), GetParam().loadsAboveOneLoaded ? AdState::Loading : AdState::NONE);
}

INSTANTIATE_TEST_SUITE_P(
    , AdTuning,
    testing::Values(Tuning{"NoRemoteValues", {}, 3, 50, true},
                    Tuning{"AtTheBounds",
                           {"ad_fullscreen_load_offset,1", "ad_failed_wait_duration,1", "ad_max_loaded_count,0"},
                           3,
                           50,
                           true},
                    Tuning{"BelowTheBounds",
                           {"ad_fullscreen_load_offset,-2", "ad_failed_wait_duration,0", "ad_max_loaded_count,-1"},
                           3,
                           50,
                           true},
                    Tuning{"JustAboveTheBounds",
                           {"ad_fullscreen_load_offset,1.5", "ad_failed_wait_duration,2", "ad_max_loaded_count,1"},
                           1.5,
                           2,
                           false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Dorvi
