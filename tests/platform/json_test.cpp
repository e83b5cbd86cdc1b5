/*
 * Covers two layers: Json, which parses, edits and writes values, and the record mapping, which
 * moves them into and out of C++ structures. A structure lists its members once in MapJson, and
 * that one list serves both reading and writing. Reading goes over an existing object and throws a
 * JsonError with the path of the offending value, unless a Salvage is alive, which collects the
 * messages and lets reading go on. The later tests concern the order of members, repeated keys and
 * merging.
 */
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/json_record.h"

namespace Platform {
namespace {

// Enumerators travel as their numbers, so Gold is 1 in the text and reordering them would change
// the meaning of stored data.
enum class Kind { Plain, Gold };

struct Ball {
    int level = 1;
    Kind kind = Kind::Plain;

    void MapJson(JsonFields& fields) { fields("level", level)("kind", kind); }
};

// Has one member of each supported shape: string, number, list, map, optional and owned pointer.
// The initial values matter, as several tests check that they survive a reading.
struct Arena {
    std::string name = "first";
    float speed = 0.1f;
    // The inner braces make one default ball, so the list starts with one element, not empty.
    std::vector<Ball> balls{{}};
    std::map<std::string, bool> flags;
    std::optional<std::int64_t> best;
    std::unique_ptr<Ball> hand;

    // The order of these calls is the order of the written members.
    void MapJson(JsonFields& fields) {
        fields("name", name)("speed", speed)("balls", balls)("flags", flags)("best", best)("hand", hand);
    }
};

TEST(JsonRecord, WritesItsMembersInOrderAndReadsThemBack) {
    // The speed is written as the shortest text that gives the same float, 0.1, and not with the
    // digits it would have as a double.
    EXPECT_EQ(ToJson(Arena()).Dump(),
              R"({"name":"first","speed":0.1,"balls":[{"level":1,"kind":0}],"flags":{},"best":null,"hand":null})");

    // 9007199254740993 is 2^53 + 1, which a double can't hold, so the round trip fails if integers
    // pass through one.
    const std::string text = R"({"name":"ação\n","speed":2.5,"balls":[],"flags":{"won":true},)"
                             R"("best":9007199254740993,"hand":{"level":3,"kind":1}})";
    EXPECT_EQ(ToJson(FromJson<Arena>(Json::Parse(text))).Dump(), text);
}

TEST(JsonRecord, ReadsOverWhatIsThere) {
    Arena arena{.best = 5, .hand = std::make_unique<Ball>(Ball{4, Kind::Gold})};
    // Null leaves a plain member alone but empties an optional. The absent "balls" keeps its
    // element, an unknown key is ignored, and 2.0 counts as an integer. The existing hand is read
    // into, not replaced, so its kind stays Gold.
    FromJson(Json::Parse(R"({"name":null,"speed":3,"best":null,"hand":{"level":2.0},"unknown":1})"), arena);
    EXPECT_EQ(arena.name, "first");
    EXPECT_EQ(arena.speed, 3);
    EXPECT_EQ(arena.balls.size(), 1u);
    EXPECT_FALSE(arena.best);
    EXPECT_EQ(arena.hand->level, 2);
    EXPECT_EQ(arena.hand->kind, Kind::Gold);
}

TEST(JsonRecord, AnErrorSaysWhereAndWhy) {
    // Each text is paired with a part of its message. 4294967297 is 2^32 + 1, which would wrap to
    // 1 in a 32-bit int, and 18446744073709551615 is one more than twice the largest signed 64-bit
    // value. The deep nesting must be refused before it exhausts the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"balls":[{},{"level":"2"}]})", "/balls/1/level: expected an integer, found a string"},
        {R"({"hand":{"level":1.5}})", "/hand/level: expected an integer, found 1.5"},
        {R"({"hand":{"level":4294967297}})", "/hand/level: 4294967297 is out of range"},
        {R"({"best":18446744073709551615})", "out of range"},
        {R"({"speed":1e300})", "out of range"},
        {"[]", "expected an object, found an array"},
        {"{\n\"name\"}", "line 2"},
        {std::string(100000, '[') + std::string(100000, ']'), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&text = text] { FromJson<Arena>(Json::Parse(text)); };
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

TEST(JsonRecord, AValueOutOfItsRangeIsRefusedWithTheRange) {
    struct Dial {
        int level = 1;
        Kind kind = Kind::Plain;
        float speed = 0.5f;

        void MapJson(JsonFields& fields) {
            // The two values after a member are its lowest and highest allowed ones, both
            // included. They are given in the member's own type, and an enumeration's appear as
            // numbers in the message.
            fields("level", level, 0, 9)("kind", kind, Kind::Plain, Kind::Gold)("speed", speed, 0.f, 2.5f);
        }
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"({"level":10})", "/level: 10 is out of range, which is 0 to 9"},
        {R"({"level":-1})", "/level: -1 is out of range, which is 0 to 9"},
        {R"({"kind":2})", "/kind: 2 is out of range, which is 0 to 1"},
        {R"({"speed":1e9})", "/speed: 1000000000 is out of range, which is 0 to 2.5"},
        {R"({"speed":-0.25})", "/speed: -0.25 is out of range, which is 0 to 2.5"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&text = text] { FromJson<Dial>(Json::Parse(text)); };
        // The whole message is compared here, so a change of its wording or number format shows
        // up.
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StrEq(message))) << text;
    }
    // Values exactly on a limit are accepted: 9 and Gold at the top, 0 at the bottom.
    const Dial ends = FromJson<Dial>(Json::Parse(R"({"level":9,"kind":1,"speed":0,"other":null})"));
    EXPECT_EQ((std::tuple{ends.level, ends.kind, ends.speed}), (std::tuple{9, Kind::Gold, 0.f}));
    // Null is skipped before the range is looked at, and the default stays.
    EXPECT_EQ(FromJson<Dial>(Json::Parse(R"({"level":null})")).level, 1);
    EXPECT_EQ(ToJson(Dial()).Dump(), R"({"level":1,"kind":0,"speed":0.5})");
}

TEST(JsonRecord, UnderASalvageOnlyWhatDoesNotFitKeepsItsValue) {
    const Json json = Json::Parse(R"({"name":5,"speed":1e300,"balls":[{"level":"2","kind":1},{"level":3},7],)"
                                  R"("flags":{"won":1,"lost":true},"best":"x","hand":{"level":2,"kind":"gold"}})");
    Arena arena;
    {
        // Takes effect by being alive: readings made in this scope report to it, with no argument
        // passed.
        const JsonFields::Salvage salvage;
        FromJson(json, arena);
        // Messages come in the order of reading, each with the path of the smallest part that did
        // not fit. One bad level therefore costs neither its ball nor the list.
        EXPECT_THAT(salvage.kept(), testing::ElementsAre(testing::StartsWith("/name: expected a string"),
                                                         testing::StartsWith("/speed: "),
                                                         testing::StartsWith("/balls/0/level: expected an integer"),
                                                         testing::StartsWith("/balls/2: expected an object"),
                                                         testing::StartsWith("/flags/won: expected a boolean"),
                                                         testing::StartsWith("/best: expected an integer"),
                                                         testing::StartsWith("/hand/kind: expected an integer")));
    }
    EXPECT_EQ(arena.name, "first");
    EXPECT_EQ(arena.speed, 0.1f);
    ASSERT_EQ(arena.balls.size(), 3u);
    EXPECT_EQ(arena.balls[0].level, 1);
    // The kind stands after the level that failed and is still read.
    EXPECT_EQ(arena.balls[0].kind, Kind::Gold);
    EXPECT_EQ(arena.balls[1].level, 3);
    // The 7 in the list is no object, but it keeps its place as a default ball, so later elements
    // would not move up.
    EXPECT_EQ(arena.balls[2].level, 1);
    // A map entry whose value fails keeps its key with the default value, here false.
    EXPECT_EQ(arena.flags, (std::map<std::string, bool>{{"won", false}, {"lost", true}}));
    EXPECT_FALSE(arena.best);
    // The hand was null before, so it was created for the reading and keeps the default only for
    // its kind.
    EXPECT_EQ(arena.hand->level, 2);
    EXPECT_EQ(arena.hand->kind, Kind::Plain);

    // A list that is no list keeps all that it held. Without a salvage, reading throws as ever.
    const Json notAList = Json::Parse(R"({"balls":{"level":2}})");
    {
        const JsonFields::Salvage salvage;
        FromJson(notAList, arena);
        EXPECT_EQ(arena.balls.size(), 3u);
        EXPECT_EQ(salvage.kept().size(), 1u);
    }
    // The pointer is null again once the salvage has ended, which brings back the throwing
    // behaviour checked next.
    EXPECT_EQ(JsonFields::Salvage::Current(), nullptr);
    EXPECT_THROW(FromJson(notAList, arena), JsonError);
}

TEST(Json, ALenientReadingTakesWhatNoDoubleHoldsForANumberThatIsNotFinite) {
    const std::string_view text =
        R"({"a": 1e400, "b": "say \"NaN\" 1e400", "c": [NaN, -Infinity, Infinity, -1e400, 1e-400, 2,)"
        R"( 99999999999999999999, 0.5e309, 1000e-310], "d": 3})";
    const Json json = Json::ParseLenient(text);
    // Gives either the number as text or the message of its refusal, so that one list can hold
    // both outcomes.
    const auto error = [](const Json& number) {
        try {
            return fmt::format("{}", number.AsDouble());
        } catch (const JsonError& refused) {
            return std::string(refused.what());
        }
    };
    EXPECT_EQ(error(json["a"]), "expected a number, found inf, which is not a finite number");
    EXPECT_THROW(json["a"].AsInt64(), JsonError);
    EXPECT_THROW(json["a"].AsFloat(), JsonError);
    // Text inside a string is left as it is, even behind an escaped quote.
    EXPECT_EQ(json["b"].AsString(), R"(say "NaN" 1e400)");
    std::vector<std::string> items;
    for (const Json& item : json["c"].AsArray()) items.push_back(error(item));
    // The size of the value decides, not its exponent alone. 0.5e309 is 5e308, above the largest
    // double of about 1.8e308, while 1000e-310 is simply 1e-307. A value too small becomes 0, and
    // an integer too long for 64 bits becomes a double.
    EXPECT_THAT(items, testing::ElementsAre(testing::HasSubstr("found nan,"), testing::HasSubstr("found -inf,"),
                                            testing::HasSubstr("found inf,"), testing::HasSubstr("found -inf,"), "0",
                                            "2", "1e+20", testing::HasSubstr("found inf,"), "1e-307"));
    EXPECT_EQ(json["d"].AsInt(), 3);
    // JSON has no spelling for such numbers, so they are written as null.
    EXPECT_EQ(Json::ParseLenient("[NaN, -1e400, 1]").Dump(), "[null,null,1]");

    // The strict reading refuses each of them, the lenient one what they are part of, and it finds a later mistake
    // where it is.
    for (const char* token : {"1e400", "-1e400", "NaN", "Infinity", "-Infinity"}) {
        EXPECT_THROW(Json::Parse(fmt::format("[{}]", token)), JsonError) << token;
    }
    // A token counts only when it stands alone as a value; attached to a sign, digits or a string
    // it remains a syntax error.
    for (const char* text : {"[-NaN]", "[1NaN]", "[1.Infinity]", "[1eNaN]", "[NaN1]", "[\"a\"NaN]", "[NaN"}) {
        EXPECT_THROW(Json::ParseLenient(text), JsonError) << text;
    }
    EXPECT_THAT([] { Json::ParseLenient("[Infinity, 1e999, x]"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("column 19")));
}

TEST(Json, ReadingKeepsTheOrderOfMembersAndTheLastValueOfARepeatedKey) {
    // A repeated key takes the last value at the first one's place: b, a, b gives b:3, a:2. The
    // new value replaces the old one whole, so two objects under one key are not merged.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"z":1,"a":2,"m":3})", "{z:1,a:2,m:3}"},
        {R"({"b":1,"a":2,"b":3})", "{b:3,a:2}"},
        {R"({"x":{"p":1},"y":[{"q":1,"q":[2]}],"x":{"r":2},"x":null})", "{x:null,y:[{q:[2]}]}"},
        {R"({"k":1,"o":{"k":2,"k":3},"k":4})", "{k:4,o:{k:3}}"},
    };
    // Member by member, since writing a value out would fold two members of one key into one.
    const auto members = [](const auto& self, const Json& value) -> std::string {
        std::string shape;
        if (value.isObject()) {
            for (const auto& [key, member] : value.AsObject())
                shape += (shape.empty() ? "" : ",") + key + ":" + self(self, member);
            return "{" + shape + "}";
        }
        if (!value.isArray()) return value.Dump();
        for (const Json& item : value.AsArray()) shape += (shape.empty() ? "" : ",") + self(self, item);
        return "[" + shape + "]";
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(members(members, Json::Parse(text)), read) << text;
}

TEST(Json, AMergePatchAddsReplacesAndRemoves) {
    Json value = Json::Parse(R"({"a":{"keep":1,"drop":2},"list":[1,2],"plain":3})");
    // Null removes a member, an object is merged into an object, and anything else replaces the
    // old value, so the list becomes [9] and not a longer one. "plain" was a number, so it starts
    // again as an empty object, where removing x does nothing.
    value.MergePatch(Json::Parse(R"({"a":{"drop":null,"add":4},"list":[9],"plain":{"x":null,"y":1}})"));
    // Equality ignores the order of members and takes 1 and 1.0 for the same number.
    EXPECT_EQ(value, Json::Parse(R"({"plain":{"y":1.0},"list":[9],"a":{"add":4,"keep":1}})"));
    EXPECT_NE(value["a"], value["plain"]);
    // Looking up a missing key gives null, and looking further into that gives null again.
    EXPECT_TRUE(value["none"]["deeper"].isNull());
}

TEST(Json, ALargeObjectKeepsTheOrderOfMembersThroughSettingMergingAndRemoving) {
    // Far above the size at which an object looks its keys up by an index. The model is a plain list that follows
    // the rules: a new key goes last, a changed one stays where it is, a removed one leaves the list.
    std::vector<std::pair<std::string, int>> model;
    const auto modelSet = [&model](const std::string& key, int value) {
        // The search is linear and independent of any index, which makes the model a fair judge of
        // the object.
        const auto member = std::ranges::find(model, key, &std::pair<std::string, int>::first);
        member == model.end() ? void(model.emplace_back(key, value)) : void(member->second = value);
    };
    const auto modelRemove = [&model](const std::string& key) {
        std::erase_if(model, [&key](const auto& member) { return member.first == key; });
    };
    const auto key = [](int number) { return "k" + std::to_string(number); };

    Json value = Json::Object{};
    for (int number = 0; number < 60; ++number) {
        value.Set(key(number), number);
        modelSet(key(number), number);
    }
    value.Set(key(5), 500);
    modelSet(key(5), 500);
    // Removing a key and setting it again moves it to the end, unlike the change of k5 just above.
    value.Remove(key(7));
    modelRemove(key(7));
    value.Set(key(7), 7);
    modelSet(key(7), 7);
    const Json before = value;

    // Every third member removed, some replaced, new ones added, one removed and given again, one absent removed.
    Json::Object patch;
    // The object holds k0 to k59, so the removals from k60 on find nothing and must do no harm.
    for (int number = 0; number < 90; number += 3) patch.emplace_back(key(number), nullptr);
    patch.emplace_back(key(10), 1000);
    patch.emplace_back(key(200), 200);
    // The patch is a plain list, so k3 can stand in it twice. It is removed first and then added
    // as new, which puts it behind k200.
    patch.emplace_back(key(3), 3000);
    patch.emplace_back("absent", nullptr);
    value.MergePatch(patch);
    for (int number = 0; number < 90; number += 3) modelRemove(key(number));
    modelSet(key(10), 1000);
    modelSet(key(200), 200);
    modelSet(key(3), 3000);
    // Setting an old key after the merge fails if positions remembered from before the removals
    // are still used.
    value.Set(key(1), 100);
    modelSet(key(1), 100);

    std::string expected;
    for (const auto& [name, number] : model)
        expected += fmt::format("{}\"{}\":{}", expected.empty() ? "" : ",", name, number);
    EXPECT_EQ(value.Dump(), "{" + expected + "}");
    for (const auto& [name, number] : model) EXPECT_EQ(value[name], number) << name;
    EXPECT_FALSE(value.Contains(key(0)));
    EXPECT_FALSE(value.Contains("absent"));
    // Of 60 members 20 were removed, then k200 and k3 were added, which leaves 42.
    EXPECT_EQ(value.size(), model.size());

    // A copy made before goes its own way.
    EXPECT_EQ(before[key(3)], 3);
    EXPECT_EQ(before.size(), 60u);
}

TEST(Json, WritingAListOfMembersThatRepeatsAKeyKeepsItsFirstPlaceAndLastValue) {
    // A short list and a long one must come out alike, however repeated keys are found. With 3 the
    // loop below adds nothing.
    for (const int members : {3, 40}) {
        // An Object is a list and accepts the repeated key; the two are folded into one when the
        // value is written.
        Json::Object object{{"b", 1}, {"a", 2}, {"b", 3}};
        std::string expected = R"("b":3,"a":2)";
        for (int number = 0; number < members - 3; ++number) {
            object.emplace_back("x" + std::to_string(number), number);
            expected += fmt::format(",\"x{}\":{}", number, number);
        }
        EXPECT_EQ(Json(object).Dump(), "{" + expected + "}") << members;
    }
}

}  // namespace
}  // namespace Platform
