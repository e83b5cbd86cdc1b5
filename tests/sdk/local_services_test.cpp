#include "sdk/local/local_services.h"

#include "engine/assets/settings.h"
#include "platform/files/file.h"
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
    Answers::Post([&] { heard += 'z'; }, 0.5f);
    Answers::Post([&] {
        heard += 'a';
        Answers::Post([&] { heard += 'c'; });
        throw std::runtime_error("the listener failed");
    });
    Answers::Post({&gone, [&] { heard += '!'; }});
    Answers::Post([&] { heard += 'b'; });
    gone.End();
    ExpectException("the listener failed");

    EXPECT_EQ(heard, "");
    RunFrames();
    EXPECT_EQ(heard, "ab");
    RunFrames(28);
    EXPECT_EQ(heard, "abc");
    RunFrames();
    EXPECT_EQ(heard, "abcz");
}

TEST_F(LocalServicesTest, TheJournalStaysBoundedAndKeepsTheLatestLines) {
    const std::string filler(Journal::kMaxBytes / 4, 'x');
    for (int i = 0; i < 10; ++i) Journal::Record("sdk", "big", {{"i", i}, {"filler", filler}});

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(Journal::path().parent_path()))
        total += file.file_size();
    EXPECT_LE(total, 2 * Journal::kMaxBytes);
    EXPECT_EQ(Testing::Recorded("sdk", "big").back()["i"], Json(9));
}

TEST_F(LocalServicesTest, AJournalThatCannotBeWrittenWarnsOnce) {
    std::filesystem::create_directory(Journal::path());
    ExpectWarning("not being recorded");
    Journal::Record("sdk", "one");
    Journal::Record("sdk", "two");
    EXPECT_EQ(m_Log.Count("not being recorded"), 1);
}

TEST_F(LocalServicesTest, SettingsThatDoNotFitAreRefusedByName) {
    for (const auto& [name, value] :
         Json::Object{{"install", "free"}, {"adFill", 1}, {"adSeconds", -1}, {"keyValues", 3}}) {
        Engine::Settings::SetPatch(Json::Object{{"LocalServices", Json::Object{{name, value}}}});
        EXPECT_THAT(&LocalServices::S, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Sdk
