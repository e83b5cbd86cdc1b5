/*
 * Feeds text to the parsing helpers and checks the values that come back, then pins the shared
 * random generator to known draws. Parsing does not throw on bad input: a part that cannot be read
 * becomes 0 and keeps its place. The generator's state is one public seed that draws without a
 * seed of their own advance, so the tests that use it set it first.
 */
#include "core/util/helper.h"

#include "core/util/random_helper.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using HelperTest = Testing::PlatformTest;
using testing::ElementsAre;

TEST_F(HelperTest, ListsKeepTheirEmptyAndBadParts) {
    // Empty parts count, also the one after the last separator, so the text gives four numbers.
    EXPECT_THAT(Helper::String2ListInt("1||2|", "|"), ElementsAre(1, 0, 2, 0));
    EXPECT_THAT(Helper::String2ListFloat("0.5|x|2", "|"), ElementsAre(0.5f, 0, 2));
    // Only the first character of the separator splits, and the blank after it is kept.
    EXPECT_THAT(Helper::String2ListString("a; b#c", ";#"), ElementsAre("a", " b#c"));
    EXPECT_THAT(Helper::String2ListInt("", "|"), ElementsAre());
    // Empty text gives an array with a single 0, where the list above is empty.
    EXPECT_THAT(Helper::String2IntArray("", "_"), ElementsAre(0));
    // Missing components become 0, and surplus ones, as below, are ignored.
    EXPECT_EQ(Helper::String2Vector3("1,2"), Engine::Vec3(1, 2, 0));
    EXPECT_EQ(Helper::String2Vector2("3|4|5|6", '|'), (Engine::Vec2{3, 4}));
}

TEST_F(HelperTest, NumbersParseWholeOrNotAtAll) {
    // Blanks are allowed around a number but not inside it. 2147483648 is one more than an int can
    // hold and gives 0, without wrapping or stopping at the maximum.
    const std::pair<const char*, int> ints[] = {
        {" 12 ", 12},      {"-7", -7}, {"+3", 3}, {"1.5", 0}, {"2147483647", 2147483647},
        {"2147483648", 0}, {"", 0},    {"x1", 0}, {"1 2", 0},
    };
    for (const auto& [text, value] : ints) EXPECT_EQ(Helper::String2Int(text), value) << text;
    EXPECT_EQ(Helper::String2Int64(" 2147483648 "), 2147483648);
    EXPECT_EQ(Helper::String2Int64("9223372036854775808"), 0);

    const std::pair<const char*, float> floats[] = {{" 0.25 ", 0.25f}, {"-1.5e2", -150}, {"abc", 0}};
    for (const auto& [text, value] : floats) EXPECT_EQ(Helper::String2Float(text), value) << text;

    // Without the separator the whole text is one part, and that part is not a number.
    EXPECT_THAT(Helper::String2ListInt("7,8", "|"), ElementsAre(0));
    EXPECT_THAT(Helper::String2IntArray("2021_5_3", "_"), ElementsAre(2021, 5, 3));
    EXPECT_EQ(Helper::String2Vector2("3"), (Engine::Vec2{3, 0}));
    EXPECT_EQ(Helper::String2Vector3(""), Engine::Vec3());
}

TEST_F(HelperTest, KnowsTheWordsForTrueAndForNone) {
    // Any of these positive numbers counts as true, and the word is accepted in capitals and
    // between blanks.
    for (const char* text : {"1", "20", " TRUE "}) EXPECT_TRUE(Helper::String2Bool(text)) << text;
    for (const char* text : {"", "0", "-3", "yes", "false"}) EXPECT_FALSE(Helper::String2Bool(text)) << text;
    // The word for none depends on its spelling: "Null" is refused but "nULL" passes. A single
    // blank is valid as well, only the empty text is not.
    for (const char* text : {"nULL", " ", "0"}) EXPECT_TRUE(Helper::IsConfigStringValid(text)) << text;
    for (const char* text : {"", "-1", "Null"}) EXPECT_FALSE(Helper::IsConfigStringValid(text)) << text;
}

TEST_F(HelperTest, AFormatThatFailsIsLoggedAndGivenBack) {
    // The arguments come as one text split at the semicolon, 10 as {0} and 3 as {1}.
    EXPECT_EQ(Helper::SafeFormat("{1} of {0}", "10;3"), "3 of 10");
    ExpectError("no argument for {1}");
    EXPECT_EQ(Helper::SafeFormat("{1} of {0}", "10"), "{1} of {0}");
}

TEST_F(HelperTest, SecondsAreCountedInUniversalTimeFromTheFirstYear) {
    const Platform::ManualClock clock(Platform::DateTime(1970, 1, 1, 1, 0, 30), Platform::TimeSpan::FromHours(1));
    // The hour's offset is taken off, which leaves 30 seconds after 1970 began, and the years
    // before it add 62135596800.
    EXPECT_EQ(Helper::GetCurrentTimeSecond(), 62135596830);
}

TEST(RandomHelper, ASeedAlwaysGivesTheSameDraws) {
    RandomHelper::seed = 0;
    for (const auto& [value, state] : {std::pair{58, 2531011u}, {5, 505908858u}, {53, 3539360597u}}) {
        EXPECT_EQ(RandomHelper::Range(0, 100), value);
        // Compared without a sign, because the third state is too large for a signed 32-bit
        // number.
        EXPECT_EQ(static_cast<std::uint32_t>(RandomHelper::seed), state);
    }
    RandomHelper::seed = 0;
    // The state 2531011 shifted right by 16 bits is 38, and 65535 stands for the top of the range.
    EXPECT_EQ(RandomHelper::Range(0.0f, 1.0f), 38 * (1.0f / 65535));
}

TEST(RandomHelper, AnEmptyRangeAdvancesAndASeededDrawDoesNot) {
    RandomHelper::seed = 0;
    // An empty range returns its minimum but still uses up a draw, as does the reversed one below.
    EXPECT_EQ(RandomHelper::Range(5, 5), 5);
    EXPECT_EQ(RandomHelper::seed, 2531011);
    EXPECT_EQ(RandomHelper::Range(2.0f, 1.0f), 2);
    // With a seed of its own a draw repeats itself and leaves the shared seed alone.
    EXPECT_EQ(RandomHelper::Range(1000, 1100, 0), 1058);
    EXPECT_EQ(RandomHelper::Range(1000, 1100, 0), 1058);
    EXPECT_EQ(RandomHelper::seed, 505908858);
    // For whole numbers the maximum is excluded, so 0 is the only possible result.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomHelper::Range(0, 1), 0);
}

TEST(RandomHelper, AFloatDrawCanReachItsMaximum) {
    // Looks for a seed whose next state has its upper 16 bits all set, which read as -1 after the
    // signed shift. The fraction is then 65535 / 65535, and 1 + 2 * 1 gives the maximum itself.
    std::int32_t seed = 0;
    while (RandomHelper::CalSeed(seed) >> 16 != -1) ++seed;
    EXPECT_EQ(RandomHelper::Range(1.0f, 3.0f, seed), 3);
}

}  // namespace
}  // namespace Dorvi
