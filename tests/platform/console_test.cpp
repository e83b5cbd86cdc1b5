/*
 * Exercises the log from its three sides: listeners that hear entries as they are written,
 * exceptions turned into entries, and the captured log that fails a test over surprises and
 * omissions. The spelling of type names is checked too, since exception entries begin with one.
 */
#include "platform/console.h"

#include <thread>

#include <gtest/gtest-spi.h>

#include "platform/type_name.h"
#include "support/platform/platform_test.h"

namespace Platform {
namespace {

using ConsoleTest = Testing::PlatformTest;

TEST_F(ConsoleTest, AListenerHearsEveryThreadButNotItselfAndStopsWithItsLife) {
    int heard = 0;
    {
        const Console::Listener listener([&](LogKind, std::string_view) {
            ++heard;
            Console::Info("from the listener");
        });
        const auto write = [] {
            for (int i = 0; i < 500; ++i) Console::Info("entry");
        };
        // Both threads are joined at the closing brace, before the listener declared above them is
        // destroyed, so all 2 * 500 entries are heard.
        const std::jthread first(write), second(write);
    }
    Console::Info("entry");
    EXPECT_EQ(heard, 1000);
}

TEST_F(ConsoleTest, AnExceptionIsWrittenWithItsType) {
    ExpectException("std::out_of_range: too far");
    Console::Exception(std::out_of_range("too far"));
}

TEST(CapturedLog, FailsOnAnUnexpectedEntryAndOnAMissingOne) {
    EXPECT_NONFATAL_FAILURE(
        {
            const Testing::CapturedLog log;
            Console::Warning("surprise");
        },
        "Unexpected warning in the log: surprise");
    EXPECT_NONFATAL_FAILURE(Testing::CapturedLog().Expect(LogKind::Error, "never"), "lacks the expected error");
}

TEST(TypeName, ComesInThreeSpellings) {
    EXPECT_EQ(TypeName(typeid(Console::Listener)), "Platform::Console::Listener");
    EXPECT_EQ(DottedTypeName(typeid(Console::Listener)), "Platform.Console.Listener");
    // Shortening drops the outer namespace but leaves the template argument's.
    EXPECT_EQ(ShortTypeName(typeid(std::optional<DateTime>)), "optional<Platform::DateTime>");
}

}  // namespace
}  // namespace Platform
