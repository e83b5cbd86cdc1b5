/*
 * Exercises the local SDK layer without a device: answers posted for later frames, the journal
 * file that calls are written to, and the settings the layer accepts. The journal tests make calls
 * and then read back what was recorded, often as exact text. Where a listing comes from FlowSince,
 * a mark taken before the calls limits it to what followed, so the mark has to come first. Where
 * an answer makes further calls, frames must run before the journal is compared.
 */
#include "sdk/local/local_services.h"

#include "engine/assets/settings.h"
#include "platform/files/file.h"
#include "sdk/analytics/analytics.h"
#include "sdk/device/notifications.h"
#include "sdk/device/sharing.h"
#include "sdk/device/store.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"
#include "support/engine/engine_test.h"
#include "support/sdk/journal_reader.h"

namespace Sdk {
namespace {

using Platform::Json;
using LocalServicesTest = Testing::EngineTest;

TEST_F(LocalServicesTest, AnswersComeInLaterFramesAndInOrder) {
    std::string heard;
    Engine::Lifetime gone;
    // Posted first but heard last: the delay of half a second outranks the order of posting.
    Answers::Post([&] { heard += 'z'; }, 0.5f);
    // 'c' is posted while 'a' is being delivered, so it waits for a later frame instead of joining
    // the current one. The throw that follows must neither lose 'c' nor keep 'b' from being heard.
    Answers::Post([&] {
        heard += 'a';
        Answers::Post([&] { heard += 'c'; });
        throw std::runtime_error("the listener failed");
    });
    // Bound to `gone`, which ends before any frame runs, so this answer is dropped. A '!' in the
    // string would mean that a listener was called after its owner had ended.
    Answers::Post({&gone, [&] { heard += '!'; }});
    Answers::Post([&] { heard += 'b'; });
    gone.End();
    ExpectException("the listener failed");

    EXPECT_EQ(heard, "");
    RunFrames();
    EXPECT_EQ(heard, "ab");
    // Long enough for 'c' but just short of the half second, so 'z' is still missing here and
    // arrives with the next run.
    RunFrames(28);
    EXPECT_EQ(heard, "abc");
    RunFrames();
    EXPECT_EQ(heard, "abcz");
}

TEST_F(LocalServicesTest, TheJournalStaysBoundedAndKeepsTheLatestLines) {
    // A line is a little more than a quarter of the limit, so four of them exceed kMaxBytes. Ten
    // lines come to over 2.5 times the limit, more than the bound of twice the limit checked
    // below, so the test passes only if old lines are really dropped.
    const std::string filler(Journal::kMaxBytes / 4, 'x');
    for (int i = 0; i < 10; ++i) Journal::Record("sdk", "big", {{"i", i}, {"filler", filler}});

    std::uintmax_t total = 0;
    // Adds up whatever lies in the journal's directory, so text moved to a second file there
    // counts as well.
    for (const auto& file : std::filesystem::directory_iterator(Journal::path().parent_path()))
        total += file.file_size();
    EXPECT_LE(total, 2 * Journal::kMaxBytes);
    EXPECT_EQ(Testing::Recorded("sdk", "big").back()["i"], Json(9));
}

TEST_F(LocalServicesTest, AJournalThatCannotBeWrittenWarnsOnce) {
    // A directory at the journal's path makes it impossible to open a file there, which gives a
    // write failure without touching permissions.
    std::filesystem::create_directory(Journal::path());
    ExpectWarning("not being recorded");
    Journal::Record("sdk", "one");
    Journal::Record("sdk", "two");
    // Two records fail but one warning is logged: a journal that stays unwritable must not flood
    // the log.
    EXPECT_EQ(m_Log.Count("not being recorded"), 1);
}

TEST_F(LocalServicesTest, AJournalThatEndsInATornLineGoesOnOnANewLine) {
    // A crash in the middle of a line, or an editor that left off the last line break.
    for (const std::string before : {"", "{\"sdk\": \"a\"}\n", "{\"sdk\": \"a\", \"ev", "{\"sdk\": \"a\"}"}) {
        // Replaces the whole file in each round, so the record of the round before has no
        // influence on this one.
        Platform::ReplaceFile(Journal::path(), before);
        Journal::Record("sdk", "next");
        // A line break is put in front only when the old text is not empty and does not end in
        // one. After `{"sdk": "a", "ev` the file holds that torn text unchanged, a break, and then
        // the new record on its own line. An empty file gets no blank first line.
        const std::string expected = before + (before.empty() || before.ends_with('\n') ? "" : "\n") +
                                     R"({"sdk":"sdk","event":"next","params":{}})" + "\n";
        EXPECT_EQ(Platform::ReadFile(Journal::path()), expected) << before;
    }
}

TEST_F(LocalServicesTest, SettingsThatDoNotFitAreRefusedByName) {
    for (const auto& [name, value] :
         Json::Object{{"install", "free"}, {"adFill", 1}, {"adSeconds", -1}, {"adSeconds", 1e9}, {"keyValues", 3}}) {
        Engine::Settings::SetPatch(Json::Object{{"LocalServices", Json::Object{{name, value}}}});
        // The function itself is passed, and the matcher calls it, so the patch above must be in
        // place by then. The message has to contain the setting's name, so that whoever edits the
        // settings can find the bad entry.
        EXPECT_THAT(&LocalServices::S, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

// Each call that would leave the game for another application, the store, the score boards or the notification
// centre is one line of the journal, under its own name, with what the call was given.
TEST_F(LocalServicesTest, EachDeviceCallIsOneNamedLineOfTheJournal) {
    const std::size_t mark = Testing::JournalMark();
    int answers = 0;
    // Adds the bool itself, so an answer of false would leave the count short.
    const auto counted = [&answers](bool done) { answers += done; };
    Sharing::S()->ShareText("Title", "Text", "pkg");
    Sharing::S()->SharePicture("Title", "shot.png");
    Sharing::S()->OpenUrl("https://example.org/a");
    Store::S()->OpenMarket("org.example.other");
    // The review takes two steps: the info from the first answer is handed to the launch. The
    // launch is therefore made in a later frame, which is why its line closes the expected list
    // although it was requested before the score boards were opened.
    Store::S()->RequestReviewFlow([&](const Store::ReviewInfo& info) { Store::S()->LaunchReviewFlow(info, counted); });
    GameCenter::S()->ShowLeaderboard();
    GameCenter::S()->ShowAchievements();
    GameCenter::S()->ReportScore("board1", 2048, counted);
    GameCenter::S()->ReportProgress("first", 0.25, counted);
    Notifications::S()->RegisterChannel(
        {.id = "001_", .name = "GP", .description = "All", .importance = Notifications::Importance::Low});
    Notifications::S()->Send({.title = "Back",
                              .text = "Come",
                              .fireTime = Platform::DateTime(2026, 3, 1, 10, 5, 7),
                              .repeatInterval = Platform::TimeSpan::FromSeconds(86400),
                              .smallIcon = "bell"},
                             "001_");
    RunFrames(3);
    // One answer each from the review, the score and the progress.
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Testing::FlowSince(mark),
              (std::vector<std::string>{
                  R"(share text {"title":"Title","text":"Text","package":"pkg"})",
                  R"(share picture {"title":"Title","path":"shot.png"})",
                  R"(share open_url {"url":"https://example.org/a"})",
                  R"(store open_market {"appId":"org.example.other"})",
                  R"(game_center show_leaderboard {})",
                  R"(game_center show_achievements {})",
                  R"(game_center score {"board":"board1","score":2048})",
                  R"(game_center progress {"achievement":"first","progress":0.25})",
                  R"(notifications channel {"id":"001_","name":"GP","description":"All","importance":2})",
                  R"(notifications schedule {"channel":"001_","title":"Back","text":"Come",)"
                  R"("time":"2026-03-01 10:05:07","repeatSeconds":86400.0,"icon":"bell"})",
                  R"(store review {})",
              }));
}

// A flow's row holds the receivers of one call that got what their adapter makes of it, name and members; one that
// got another label, and the starts of separate SDKs that happen to share a name, are rows of their own.
TEST_F(LocalServicesTest, AFlowRowJoinsOnlyTheReceiversOfOneCallThatGotItInTheirOwnForm) {
    const std::size_t mark = Testing::JournalMark();
    // `_label`, `label` and `description` are the three spellings of one label, so these receivers
    // share a row that shows it as `label`. Firebase still joins that row although the
    // gameanalysis line lies in between.
    Journal::Record("talkingData", "AppStart", {{"_label", "coldLa"}});
    Journal::Record("rangers", "AppStart", {{"label", "coldLa"}});
    Journal::Record("embed", "AppStart", {{"label", "coldLa"}});
    // This SDK carries the label inside the event name, so the name differs and the row stays
    // separate.
    Journal::Record("gameanalysis", "AppStart:hotLa");
    Journal::Record("firebase", "AppStart", {{"description", "coldLa"}});
    Journal::Record("rangers", "start", {{"appId", "local"}});
    Journal::Record("embed", "start", {{"debug", false}});
    Journal::Record("gameanalysis", "start");
    // The number 0.5 and the text "0.5" count as the same value because embed takes its values as
    // text, and the row shows the number. Firebase's "5" is a different value, so it gets a row of
    // its own.
    Journal::Record("rangers", "ad_imp", {{"ecpm", 0.5}});
    Journal::Record("embed", "ad_imp", {{"ecpm", "0.5"}});
    Journal::Record("firebase", "ad_imp", {{"ecpm", "5"}});
    EXPECT_EQ(Testing::FlowSince(mark), (std::vector<std::string>{
                                            R"(talkingData+rangers+embed+firebase AppStart {"label":"coldLa"})",
                                            R"(gameanalysis AppStart:hotLa {})",
                                            R"(rangers start {"appId":"local"})",
                                            R"(embed start {"debug":false})",
                                            R"(gameanalysis start {})",
                                            R"(rangers+embed ad_imp {"ecpm":0.5})",
                                            R"(firebase ad_imp {"ecpm":"5"})",
                                        }));
}

TEST_F(LocalServicesTest, EachProgressionStatusIsJournalledByName) {
    const std::size_t mark = Testing::JournalMark();
    GameAnalytics::S()->LogProgression(GameAnalytics::Progression::Start, "level1");
    GameAnalytics::S()->LogProgression(GameAnalytics::Progression::Complete, "level1");
    // The third argument becomes `reason`; the two calls without it leave that member out
    // altogether instead of writing it empty.
    GameAnalytics::S()->LogProgression(GameAnalytics::Progression::Fail, "level2", "line");
    EXPECT_EQ(Testing::FlowSince(mark),
              (std::vector<std::string>{
                  R"(gameanalysis progression {"status":"start","level":"level1"})",
                  R"(gameanalysis progression {"status":"complete","level":"level1"})",
                  R"(gameanalysis progression {"status":"fail","level":"level2","reason":"line"})",
              }));
}

}  // namespace
}  // namespace Sdk
