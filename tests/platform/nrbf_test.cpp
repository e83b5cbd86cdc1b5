/*
 * Puts binary record streams together byte by byte and checks what Read makes of them, so that a
 * mistake shared by reader and writer can't hide behind a round trip. Int and Text encode single
 * fields, Stream wraps records in a header and an end record, and the tests pass the result to
 * Read. Graphs built in memory go through Write first. Malformed input has to end in an Error with
 * a fitting message.
 */
#include "platform/nrbf/nrbf.h"

#include <gmock/gmock.h>

namespace Platform::Nrbf {
namespace {

using namespace std::string_literals;

// The lowest byte comes first, so 1 becomes 01 00 00 00 and -2 becomes FE FF FF FF.
std::string Int(int32_t number) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    return bytes;
}

// The length takes a single byte, which holds for texts of up to 127 bytes; longer ones need a
// length of several bytes.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

// The header names 1 as the id of the root, so the records passed in must define an object with
// that id. The s suffix keeps the zero byte, which would otherwise end the literal at once.
std::string Stream(const std::string& records) {
    return "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B";
}

/// Two linked records of one class, laid out by hand as the format prescribes.
std::string TwoLinks() {
    // The class layout is written once, with record 1; record 4 only points back to it through
    // Int(1). Record 1 refers to id 4 before that record has appeared, so references may point
    // forward. The field size takes two bytes, which is why FE FF reads as -2, and both records
    // share the text with id 3.
    return Stream("\x0C" + Int(2) + Text("Lib") +                                                         //
                  "\x05" + Int(1) + Text("Link") + Int(3) + Text("name") + Text("size") + Text("next") +  //
                  "\x01\x00\x04"s + "\x07" + Text("Link") + Int(2) + Int(2) +                             //
                  "\x06" + Int(3) + Text("twin") + "\xFE\xFF" + "\x09" + Int(4) +                         //
                  "\x01" + Int(4) + Int(1) + "\x09" + Int(3) + "\x05\x00"s + "\x0A");
}

TEST(Nrbf, ReadsAndWritesAStreamLaidOutByHand) {
    const Graph graph = Read(TwoLinks());

    EXPECT_TRUE(graph.root.IsRecord("Link"));
    EXPECT_EQ(graph.root["size"].Integer(), -2);
    EXPECT_EQ(graph.root["next"]["name"].Text(), "twin");
    EXPECT_TRUE(graph.root["next"]["next"].isNull());
    // An unknown member, a text read as a number and a number outside the given range each throw;
    // -2 lies below 0..9.
    EXPECT_THROW(graph.root["colour"], Error);
    EXPECT_THROW(graph.root["name"].Integer(), Error);
    EXPECT_THROW(graph.root["size"].Integer(0, 9), Error);
    // Comparing bytes also pins how Write numbers its objects and that it writes the class layout
    // once.
    EXPECT_EQ(Write(graph, "Lib"), TwoLinks());
}

TEST(Nrbf, ArraysAndLongTextsSurviveARoundTrip) {
    Graph graph;
    // A length is stored in groups of seven bits, so 20000, being above 16383, needs three length
    // bytes.
    const std::string longText(20000, 'x');
    graph.root = graph.AddArray({}, {graph.AddArray({Type::Kind::String}, {graph.AddText(longText), {}}),
                                     graph.AddArray({Type::Kind::Primitive, Primitive::Int64}, {{INT64_MIN}}),
                                     graph.AddArray({Type::Kind::Primitive, Primitive::Single}, {{0.25}})});

    const Graph copy = Read(Write(graph, "Lib"));

    const std::vector<Value>& arrays = copy.root.Elements();
    EXPECT_EQ(arrays.at(0).Elements().at(0).Text(), longText);
    EXPECT_TRUE(arrays.at(0).Elements().at(1).isNull());
    EXPECT_EQ(arrays.at(1).Elements().at(0).Integer(), INT64_MIN);
    EXPECT_EQ(std::get<double>(arrays.at(2).Elements().at(0).content), 0.25);
}

TEST(Nrbf, ReadsRunsOfNulls) {
    // One record stands for three nulls, so the text after it lands at index 3 of the four
    // elements.
    const Graph graph = Read(Stream("\x11" + Int(1) + Int(4) + "\x0D\x03" + "\x06" + Int(2) + Text("last")));
    EXPECT_EQ(graph.root.Elements().at(3).Text(), "last");
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested;
    // Each array's one element is the next array, which nests them almost 100000 deep; the reader
    // has to give up with an Error before its stack runs out.
    for (int id = 1; id < 100000; ++id) nested += "\x10" + Int(id) + Int(1);
    // Sizes are claimed here that the data doesn't back: an array of INT32_MAX elements with none
    // following, a run of three nulls for two places, and a text whose length bytes FF FF FF FF 07
    // also mean INT32_MAX.
    const std::pair<std::string, std::string> cases[] = {
        {"\x10" + Int(1) + Int(-1), "negative"},
        {"\x0F" + Int(1) + Int(INT32_MAX) + "\x09", "cut short"},
        {"\x10" + Int(1) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX), "too many nulls"},
        {"\x10" + Int(1) + Int(2) + "\x0D\x03", "too many nulls"},
        {"\x10" + Int(1) + Int(1) + "\x09" + Int(7), "no object has the id 7"},
        {"\x06" + Int(1) + Text("a") + "\x06" + Int(1) + Text("b"), "same id"},
        {"\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
        {"\x01" + Int(1) + Int(1), "no earlier class"},
        {nested, "nested too deeply"},
        {"", "no object has the id 1"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Read(Stream(hostile.first)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(hostile.second)));
    }

    const std::string whole = TwoLinks();
    // Even the stream that lacks just its last byte, the end record, is refused.
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_THROW(Read(whole.substr(0, length)), Error);
}

}  // namespace
}  // namespace Platform::Nrbf
