/*
 * Drives the command line parser with short argument lists and compares what its callbacks
 * received, or the words of the error it threw. Recorder registers the callbacks and collects
 * their calls in one list, so that a comparison covers both the values and their order. The last
 * test uses a bare parser, because there the arguments left over are what counts.
 */
#include "platform/option_parser.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

/// A parser with a switch, an option with a value and operands, which writes down what it is handed, in order.
struct Recorder {
    // The callbacks hold a pointer to this Recorder, so it must stay where it was built; a copy's
    // parser would still write into the first one's list.
    explicit Recorder(bool manyOperands = false) {
        parser.AddOption("--strict", "", [this](const std::string&) { heard.push_back("strict"); });
        parser.AddOption("--size", "WxH", [this](const std::string& value) { heard.push_back("size " + value); });
        const auto operand = [this](const std::string& value) { heard.push_back("operand " + value); };
        manyOperands ? parser.AddOperands("FILE", operand) : parser.AddOperand("FILE", operand);
    }

    std::vector<std::string> Parse(std::vector<const char*> arguments) {
        // The parser gets its arguments as main does, with the program's name in the first place,
        // where it isn't taken for an operand.
        arguments.insert(arguments.begin(), "program");
        parser.Parse(static_cast<int>(arguments.size()), arguments.data());
        return heard;
    }

    OptionParser parser;
    std::vector<std::string> heard;
};

TEST(OptionParser, TakesAValueApartOrJoinedAndRunsEachOccurrenceInTheOrderGiven) {
    // Operands come after the options: "a" is given before the second --size, yet it is heard
    // last.
    const std::vector<std::string> expected{"size 1x2", "strict", "size 3x4", "operand a"};
    EXPECT_EQ(Recorder().Parse({"--size", "1x2", "--strict", "a", "--size", "3x4"}), expected);
    EXPECT_EQ(Recorder().Parse({"--size=1x2", "--strict", "a", "--size=3x4"}), expected);
    // Only the first equals sign separates the name from the value.
    EXPECT_EQ(Recorder().Parse({"--size=a=b"}), std::vector<std::string>{"size a=b"});
    EXPECT_EQ(Recorder(true).Parse({"a", "--strict", "b", "c"}),
              (std::vector<std::string>{"strict", "operand a", "operand b", "operand c"}));
}

TEST(OptionParser, RefusesWhatNothingTakesInWordsForTheUser) {
    // An empty value after the equals sign counts as missing, and the parser doesn't take the next
    // argument in its place: "--size=" followed by "a" still fails. A switch refuses even an empty
    // value.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--colour"}, "unknown argument \"--colour\"; try --help"},
        {{"a", "b"}, "unknown argument \"b\"; try --help"},
        {{"--size"}, "--size needs a value: WxH"},
        {{"--size="}, "--size needs a value: WxH"},
        {{"--size=", "a"}, "--size needs a value: WxH"},
        {{"--strict=0"}, "--strict takes no value, not \"0\""},
        {{"--strict=false", "a"}, "--strict takes no value, not \"false\""},
        {{"--strict="}, "--strict takes no value, not \"\""},
        // An option is never taken for the value of the one before it.
        {{"--size", "--strict"}, "--size needs a value: WxH"},
    };
    for (const auto& [arguments, words] : cases) {
        try {
            Recorder().Parse(arguments);
            // Reached only when Parse doesn't throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << words;
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), words);
        }
    }
}

TEST(OptionParser, HandsOnWhatItDoesNotKnowAsItWasWritten) {
    OptionParser parser;
    std::string pile;
    parser.AddOption("--pile", "BALLS", [&](const std::string& value) { pile = value; });
    const char* arguments[] = {"bench", "--benchmark_filter=Drawn/x", "--pile=40", "--benchmark_repetitions", "3"};
    // The program's name is left out of the result. The "3" is handed on as well, since this
    // parser has no operand to take it.
    EXPECT_EQ(parser.ParseKnown(5, arguments),
              (std::vector<std::string>{"--benchmark_filter=Drawn/x", "--benchmark_repetitions", "3"}));
    EXPECT_EQ(pile, "40");
}

}  // namespace
}  // namespace Platform
