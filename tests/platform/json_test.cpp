#include <map>

#include <gmock/gmock.h>

#include "platform/json_record.h"

namespace Platform {
namespace {

enum class Kind { Plain, Gold };

struct Ball {
    int level = 1;
    Kind kind = Kind::Plain;

    void MapJson(JsonFields& fields) { fields("level", level)("kind", kind); }
};

struct Arena {
    std::string name = "first";
    float speed = 0.1f;
    std::vector<Ball> balls{{}};
    std::map<std::string, bool> flags;
    std::optional<std::int64_t> best;
    std::unique_ptr<Ball> hand;

    void MapJson(JsonFields& fields) {
        fields("name", name)("speed", speed)("balls", balls)("flags", flags)("best", best)("hand", hand);
    }
};

TEST(JsonRecord, WritesItsMembersInOrderAndReadsThemBack) {
    EXPECT_EQ(ToJson(Arena()).Dump(),
              R"({"name":"first","speed":0.1,"balls":[{"level":1,"kind":0}],"flags":{},"best":null,"hand":null})");

    const std::string text = R"({"name":"ação\n","speed":2.5,"balls":[],"flags":{"won":true},)"
                             R"("best":9007199254740993,"hand":{"level":3,"kind":1}})";
    EXPECT_EQ(ToJson(FromJson<Arena>(Json::Parse(text))).Dump(), text);
}

TEST(JsonRecord, ReadsOverWhatIsThere) {
    Arena arena{.best = 5, .hand = std::make_unique<Ball>(Ball{4, Kind::Gold})};
    FromJson(Json::Parse(R"({"name":null,"speed":3,"best":null,"hand":{"level":2.0},"unknown":1})"), arena);
    EXPECT_EQ(arena.name, "first");
    EXPECT_EQ(arena.speed, 3);
    EXPECT_EQ(arena.balls.size(), 1u);
    EXPECT_FALSE(arena.best);
    EXPECT_EQ(arena.hand->level, 2);
    EXPECT_EQ(arena.hand->kind, Kind::Gold);
}

TEST(JsonRecord, AnErrorSaysWhereAndWhy) {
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

TEST(JsonRecord, UnderASalvageOnlyWhatDoesNotFitKeepsItsValue) {
    const Json json = Json::Parse(R"({"name":5,"speed":1e300,"balls":[{"level":"2","kind":1},{"level":3},7],)"
                                  R"("flags":{"won":1,"lost":true},"best":"x","hand":{"level":2,"kind":"gold"}})");
    Arena arena;
    {
        const JsonFields::Salvage salvage;
        FromJson(json, arena);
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
    EXPECT_EQ(arena.balls[0].kind, Kind::Gold);
    EXPECT_EQ(arena.balls[1].level, 3);
    EXPECT_EQ(arena.balls[2].level, 1);
    EXPECT_EQ(arena.flags, (std::map<std::string, bool>{{"won", false}, {"lost", true}}));
    EXPECT_FALSE(arena.best);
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
    EXPECT_EQ(JsonFields::Salvage::Current(), nullptr);
    EXPECT_THROW(FromJson(notAList, arena), JsonError);
}

TEST(Json, ReadingKeepsTheOrderOfMembersAndTheLastValueOfARepeatedKey) {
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
    value.MergePatch(Json::Parse(R"({"a":{"drop":null,"add":4},"list":[9],"plain":{"x":null,"y":1}})"));
    EXPECT_EQ(value, Json::Parse(R"({"plain":{"y":1.0},"list":[9],"a":{"add":4,"keep":1}})"));
    EXPECT_NE(value["a"], value["plain"]);
    EXPECT_TRUE(value["none"]["deeper"].isNull());
}

}  // namespace
}  // namespace Platform
