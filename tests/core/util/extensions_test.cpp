/*
 * Covers the small helpers for lists, maps, colours, enumerations, handlers and placeholders,
 * mostly by comparing results for ordinary and faulty input. The helpers differ in how they fail:
 * some throw, some log an error and return nothing, and some give back a default. The random ones
 * also involve the shared seed, so their test sets it first.
 */
#include <map>

#include "core/events/event_ids.h"
#include "core/util/class_registry.h"
#include "core/util/collection_extensions.h"
#include "core/util/regex_helper.h"
#include "core/util/text_extensions.h"
#include "support/platform/platform_test.h"

namespace Dorvi {

// Stands outside the unnamed namespace because the registry takes the name "Dorvi.SoundHandler"
// from the type alone.
struct SoundHandler : Engine::Object {};
struct BrokenHandler : Engine::Object {
    BrokenHandler() { throw std::runtime_error("can't be made"); }
};

namespace {

using namespace CustomExtensions;
using ExtensionsTest = Testing::PlatformTest;
using testing::ElementsAre;

TEST_F(ExtensionsTest, OnlyGetRandomListDrawsFromTheSharedSequence) {
    RandomHelper::seed = 0;
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<int> shuffled = sorted;
    ShuffleList(shuffled);
    EXPECT_NE(shuffled, sorted);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
    // The shuffle leaves the shared seed as it was, so the draw below also starts from 0.
    EXPECT_EQ(RandomHelper::seed, 0);

    std::vector<int> input{7, 8, 9, 7};
    const std::vector<int> drawn = GetRandomList(input);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(7, 7, 8, 9));
    // Seed 0 makes the draw repeatable, and its first pick is the 9. The input is emptied on the
    // way, so a caller who still needs it must pass a copy.
    EXPECT_EQ(drawn[0], 9);
    EXPECT_TRUE(input.empty());
}

TEST_F(ExtensionsTest, ListAndMapShortcuts) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ToStr(list), "List ToString:123");
    EXPECT_THAT(SubArray(list, 1, 2), ElementsAre(2, 3));
    // The second number is a length: two items from index 2 would run past the end of three.
    EXPECT_THROW(SubArray(list, 2, 2), std::out_of_range);

    std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    // True means that an existing value was replaced, false that the key is new.
    EXPECT_TRUE(AddAndCover(map, "b", 1));
    EXPECT_FALSE(AddAndCover(map, "c", 3));
    // Both a and b hold 1 by now, and the last match in key order is returned.
    EXPECT_EQ(GetKey(map, 1), "b");
    EXPECT_EQ(GetValue(map, "c"), 3);
    EXPECT_EQ(TryGetValue(map, "none"), 0);
}

TEST_F(ExtensionsTest, ColoursAndEnumerationsAreReadFromText) {
    // The last two digits are ignored and alpha stays 1, unless the second argument asks for them,
    // as below, where 40 is read as 64.
    EXPECT_EQ(HexToColor("#FF800040"), (Engine::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(HexToColor("80808040", true).a, 64 / 255.0f);
    for (const char* text : {"#FFF", "FF#8000", "GG0000"})
        EXPECT_THROW(HexToColor(text), Platform::FormatError) << text;

    EXPECT_EQ(GetStringEnum<EngineEventID>("OnDateUpdate"), EngineEventID::OnDateUpdate);
    for (const char* name : {"ondateupdate", ""})
        EXPECT_THROW(GetStringEnum<EngineEventID>(name), std::invalid_argument);

    EXPECT_EQ(TrimHeadChar("000120", "0"), "120");
    EXPECT_EQ(TrimHeadChar("000", "0"), "");
    // A head of two characters trims nothing, even though the text starts with it.
    EXPECT_EQ(TrimHeadChar("000", "00"), "000");
}

TEST_F(ExtensionsTest, HandlersAreMadeByTheirDottedName) {
    ClassRegistry::Register<SoundHandler>();
    ClassRegistry::Register<BrokenHandler>();
    EXPECT_TRUE(CreateHandler<SoundHandler>("Dorvi.SoundHandler"));
    // The class exists but is not of the requested type. This and the empty name give an empty
    // result, with no error expected.
    EXPECT_FALSE(CreateHandler<BrokenHandler>("Dorvi.SoundHandler"));
    EXPECT_FALSE(CreateHandler<SoundHandler>(""));

    ExpectError("Not Find Handler Class:SoundHandler");
    EXPECT_FALSE(CreateHandler<SoundHandler>("SoundHandler"));
    // The constructor's exception does not reach the caller: its text is logged and the result is
    // empty.
    ExpectError("can't be made");
    EXPECT_FALSE(CreateHandler<BrokenHandler>("Dorvi.BrokenHandler"));
}

TEST_F(ExtensionsTest, PlaceholdersAreReplacedFromLeftToRight) {
    ExpectWarning("Already Register Key Process:<b>");
    RegexHelper helper;
    helper.RegisterKeyProcess("<b>", [] { return "15"; });
    // The first registration stays in force, so <b> keeps giving 15.
    helper.RegisterKeyProcess("<b>", [] { return "second"; });
    helper.RegisterKeyProcess("<a>", [] { return "(<b>)"; });
    // Each placeholder found in the text is replaced everywhere before the next one. In "<a><b>"
    // the <b> that comes out of <a> is therefore replaced too, but in "<b><a>" it arrives too late
    // and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"<b> and <x> and <b>", "15 and <x> and 15"},
        {"a<<b>c<", "a<15c<"},
        {"<a><b>", "(15)15"},
        {"<b><a>", "15(<b>)"},
        {"<b> > 1", "<b> > 1"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(helper.ProcessString(text), expected);

    helper.UnRegisterKeyProcess("<b>");
    EXPECT_EQ(helper.ProcessString("<a><b>"), "(<b>)<b>");
}

}  // namespace
}  // namespace Dorvi
