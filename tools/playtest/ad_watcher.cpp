#include "playtest/ad_watcher.h"

#include <stdexcept>

#include "sdk/local/local_services.h"
#include "sdk/local/mediation/house_ad_screen.h"

namespace Playtest {
namespace {

using Sdk::HouseAdScreen;

/// For an ad that was asked for to appear, and for one that was closed to go.
constexpr double kPatienceSeconds = 1;
/// From the SDK's close, through the main thread's queue and the display panel, to the hooks of what the game opens.
constexpr int kResultFrames = 4;

}  // namespace

Platform::Json DescribeAd() {
    const HouseAdScreen* screen = HouseAdScreen::top();
    if (!screen) return {};
    return screen->format() == Sdk::AdFormat::RewardedVideo ? "rewarded" : "interstitial";
}

void CloseAd(Player& player, AdOutcome outcome) {
    if (!player.WaitUntil([] { return HouseAdScreen::top() != nullptr; }, kPatienceSeconds)) {
        throw std::runtime_error("no ad is showing");
    }
    const Ref<HouseAdScreen> screen = HouseAdScreen::top();
    if (outcome == AdOutcome::Skip) {
        if (screen->isFinished()) throw std::runtime_error("the ad has run to its end already");
    } else {
        player.WaitUntil([&] { return !screen || screen->isFinished(); },
                         Sdk::LocalServices::S().adSeconds + kPatienceSeconds);
    }
    if (screen) player.Tap(screen->closeButton());
    if (!player.WaitUntil([&] { return !screen; }, kPatienceSeconds)) throw std::runtime_error("the ad did not close");
    player.Wait(kResultFrames * Player::kFrameSeconds);
}

}  // namespace Playtest
