/*
 * Asks for a second ad while the first is still showing and checks what each request reports and
 * that the first display outlives its closing.
 */
#include "ads/ad_calls.h"
#include "ads/display/ad_displayer.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using testing::ElementsAre;
using UIDataModuleTest = Testing::GameTest;

TEST_F(UIDataModuleTest, TwoAdDisplaysMayBeOpenAtOnceAndTheLastToCloseIsKept) {
    Boot();
    std::vector<std::string> results;
    const auto request = [&] {
        const auto note = [&](bool shown, bool rewarded, bool, const std::string&, const std::string&) {
            results.push_back(shown ? rewarded ? "shown rewarded" : "shown" : "nothing");
        };
        AdDisplayer::Builder().SetPlacementID(kRewardPlacement).SetOnAdShowResultCallback(note).Show();
        Do("wait 0.1");
    };
    request();
    // Taken before the second request, while the first display is the one to be found. The
    // reference turns false if the display is destroyed, which the last check relies on.
    const Ref<AdDisplayer> first(UIMgr::S()->FindPanel<AdDisplayer>(SDKUI::AdDisplayer));
    // The second finds the video showing and ends at once; the first goes on to its reward.
    request();
    Do("ad finish");
    // Results stand in the order of closing, so the second request comes first.
    EXPECT_THAT(results, ElementsAre("nothing", "shown rewarded"));
    EXPECT_TRUE(first) << "a closed display waits in the cache for the next";
}

}  // namespace
}  // namespace Tallowin::Game
