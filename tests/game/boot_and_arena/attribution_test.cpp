/*
 * Starts the game with install news of three kinds: a referrer that answers only when the test
 * makes it, a media source in the settings, and a conversion report that comes after the start.
 * The first test checks how long the start takes and which user type results, the others when
 * SkinSelectPanel comes up.
 */
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "platform/preferences.h"
#include "sdk/attribution/install_referrer.h"
#include "services/attribution/apps_flyer_instance.h"
#include "support/game/game_test.h"

namespace Tallowin::Game {
namespace {

using InstallTest = Testing::GameTest;

constexpr char kAdwordsInstall[] = R"({"LocalServices": {"mediaSource": "googleadwords_int"}})";

TEST_F(InstallTest, TheLogoWaitsOnceForASilentReferrerAndALateAnswerChangesNothing) {
    struct Slow final : Sdk::InstallReferrer {
        // Keeps the listener without calling it, so that the start has to go on unanswered.
        void InitInstallReferer(Listener listener) override { answer = listener; }

        Listener answer;
    };
    const Slow& referrer = Sdk::InstallReferrer::Replace<Slow>();
    Boot();
    Do("expect /time > 3.5\nexpect /time < 4");

    referrer.answer(false, "");
    Do("wait 0.1");
    EXPECT_EQ(GameplayMgr::S()->usertype(), UserType::Organic);
}

TEST_F(InstallTest, AnAdwordsInstallIsOfferedASkinAtTheStartAndMustPickOne) {
    Boot("{}", kAdwordsInstall);
    Do("until SkinSelectPanel 1\ntap SkinSelectPanel m_SubmitBtn\nwait 0.2");
    Do(R"(expect /toast == "Please select at least one game to apply")");
}

TEST_F(InstallTest, ALateConversionOffersTheSkinUnlessOneWasPicked) {
    Boot("{}", R"({"SDKConfig": {"dataAnalysisConfig": {"appsflyerConfig": {"isEnable": false}}}})");
    // The picked case goes first, because a panel opened by the other pass could still be up when
    // its absence is checked.
    for (const bool hasPicked : {true, false}) {
        // Whether the popup has been shown, as the game stores it.
        Platform::Preferences::SetInt("IsOpenedSkinSelectPanel", hasPicked);
        AppsFlyerInstance::S()->onConversionDataSuccess(
            R"({"af_status": "Non-organic", "media_source": "googleadwords_int"})");
        Do(hasPicked ? "wait 0.5\nexpect /panels lacks \"SkinSelectPanel\"" : "until SkinSelectPanel 1");
    }
}

}  // namespace
}  // namespace Tallowin::Game
