/*
 * Feeds small texts to the framework's tables and checks how rows are parsed, keyed, looked up and
 * reported. The tables keep their rows in static state, so a test first parses the text that it
 * needs and then queries the class. Provoke puts several tables through the same steps to compare
 * their messages. Lookups that fail give null or the caller's default and write to the log.
 */
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/ad_native_view_table.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "resources/tables/framework/const_table.h"
#include "resources/tables/framework/guide_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "resources/tables/framework/social_adapter_table.h"
#include "support/platform/platform_test.h"
#include "support/resources/table_text.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using Testing::TableText;
using FrameworkTablesTest = Testing::PlatformTest;

// Gathers the ids in the order of the rows, so that a test checks selection and order together.
// The element type follows the row's own id, an int or a string.
template <class Row>
auto Ids(const std::vector<const Row*>& rows) {
    std::vector<decltype(Row::id)> ids;
    for (const Row* row : rows) ids.push_back(row->id);
    return ids;
}

TEST_F(FrameworkTablesTest, ColumnsComeInAnyOrderAndTheFirstRowOfAKeyWins) {
    ExpectError("Invaild,  TDGuideStepTable Id already exists 5");
    // Columns are matched by the names in the header. Extra is passed over, and Command, which is
    // missing here, leaves an empty string.
    TDGuideStepTable::Parse(TableText("KeyFrame,Extra,GuideID,Id", {"1,x,2,5", "0,x,1,9", "0,x,2,3", "0,x,7,5"}));
    // Four rows come in, but the last repeats key 5 and is dropped.
    EXPECT_EQ(TDGuideStepTable::count(), 3);
    EXPECT_TRUE(TDGuideStepTable::GetData(5)->keyFrame);
    EXPECT_EQ(TDGuideStepTable::GetData(5)->command, "");
    // Steps keep the order of the file, not that of their ids, so 5 is the first step of guide 2
    // and 3 the last.
    EXPECT_THAT(Ids(TDGuideStepTable::GetDataAsGuideID(2)), ElementsAre(5, 3));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(2)->id, 5);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(2)->id, 3);
    // Guide 7 is named only in the dropped row, so it has no steps.
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(7), nullptr);

    ExpectError("Can't find key 4 in TDGuideStep");
    EXPECT_EQ(TDGuideStepTable::GetData(4), nullptr);
}

TEST_F(FrameworkTablesTest, AnImpossibleBirthdayIsLeftUnsetAndTheTableGoesOn) {
    // Row a has a month 13 and row c lacks the day, so both stay without a birthday, while the
    // other cells of these rows are kept.
    TDAdConfigTable::Parse(TableText("Id,AdPlatform,AdType,AdInterface,Birthday",
                                     {"a,Net,1,Main,2010_13_1", "b, NET,2,main,2010_5_17", "c,Other,2,Main,2010_5"}));
    EXPECT_EQ(TDAdConfigTable::GetData("a")->adPlatform, "net");
    EXPECT_FALSE(TDAdConfigTable::GetData("a")->isBirthDayConfiged());
    EXPECT_FALSE(TDAdConfigTable::GetData("c")->isBirthDayConfiged());
    EXPECT_EQ(TDAdConfigTable::GetData("b")->GetBirthDayTime(), Platform::DateTime(2010, 5, 17));

    // Platform names are trimmed and put in lower case both when stored and when asked for, so "
    // nEt " finds "Net" and " NET".
    EXPECT_THAT(Ids(TDAdConfigTable::GetAdDataByPlatform(" nEt ")), ElementsAre("a", "b"));
    EXPECT_THAT(Ids(TDAdConfigTable::GetAdDataByPlatformAndType("net", 2)), ElementsAre("b"));
    // Interface names are compared with their case, so the "main" of row b is left out.
    EXPECT_THAT(Ids(TDAdConfigTable::GetAdDataByInterface("Main")), ElementsAre("a", "c"));
}

TEST_F(FrameworkTablesTest, RemoteUnitsReplaceTheRowsAndARepeatedOneIsDropped) {
    TDAdConfigTable::Parse(TableText("Id,Keyword", {"old,kept"}));
    const TDAdConfig* held = TDAdConfigTable::GetData("old");

    ExpectError("Invaild,  TDConfigTable Id already exists a");
    // The list takes the place of the parsed rows. Of the two units named a, the first is kept
    // with its values.
    TDAdConfigTable::RefreshDataList(
        std::vector<AdsUnitConfig>{{"a", 2, "Main", "NET", 30, "unit", "ignored"}, {"a"}, {"b"}});
    EXPECT_THAT(Ids(TDAdConfigTable::dataList()), ElementsAre("a", "b"));
    const TDAdConfig& row = *TDAdConfigTable::GetData("a");
    // One unit id from the remote side fills both unitID and unitIDIos, and the platform is put in
    // lower case here too.
    EXPECT_EQ(std::tie(row.adType, row.adPlatform, row.ecpm, row.unitID, row.unitIDIos),
              std::tuple(2, "net", 30, "unit", "unit"));
    EXPECT_EQ(TDAdConfigTable::Find("old"), nullptr);
    // A row fetched before the refresh can still be read after it, so replacing the rows must not
    // free the old ones.
    EXPECT_EQ(held->keyword, "kept");
}

TEST_F(FrameworkTablesTest, OnlyAMissingSettingGivesTheDefault) {
    TDRemoteConfigTable::Parse(TableText("Id,Value", {"count,12", "word,abc", "list,1#2.5#x", "empty,"}));
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("count", 5), 12);
    // The key exists, so its value counts even though it isn't a number: it reads as 0, not as the
    // default 5.
    EXPECT_EQ(TDRemoteConfigTable::QueryFloat("word", 5), 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("empty", "default"), "");
    // Items are split at '#', and one that isn't a number becomes 0 and keeps its place.
    EXPECT_THAT(TDRemoteConfigTable::QueryFloatList("list"), ElementsAre(1, 2.5f, 0));
    // An empty value is an empty list; the default {5} is for an absent key.
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("empty", {5}), ElementsAre());

    ExpectWarning("Can't find key none in TDRemoteConfig");
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("none", 5), 5);
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("none", {5}), ElementsAre(5));
}

/// What one table writes of itself: its file, a repeated key, a key that it lacks, and a finished parse.
struct TableWords {
    const char* file;
    const char* repeated;
    // The guide tables report a missing key as an error, the others tried here as a warning.
    Platform::LogKind missingKind;
    const char* missing;
    const char* parsed;
};

// Parses the ids 5, 5 and 6, which leaves two rows and one complaint about a repeated key, then
// asks for the absent key 4. The complaint is already in the log when Expect is called for it,
// while the one about the missing key is still to come.
template <class TableClass>
void Provoke(Testing::CapturedLog& log, const TableWords& words) {
    SCOPED_TRACE(words.file);
    EXPECT_EQ(TableClass::metaData().tableName(), words.file);
    TableClass::Parse(TableText("Id", {"5", "5", "6"}));
    EXPECT_EQ(TableClass::count(), 2);
    EXPECT_EQ(log.Count(words.parsed), 1);
    log.Expect(Platform::LogKind::Error, words.repeated);
    log.Expect(words.missingKind, words.missing);
    // The branch that doesn't fit the type of the key is discarded at compile time, since neither
    // literal would convert to the other type.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(TableClass::dataList().front()->id)>, int>) {
        EXPECT_EQ(TableClass::GetData(4), nullptr);
    } else {
        EXPECT_EQ(TableClass::GetData("4"), nullptr);
    }
}

TEST_F(FrameworkTablesTest, EachTableNamesItselfInItsMessages) {
    using Kind = Platform::LogKind;
    // The messages are written out in full because they can't be derived from the class: this one
    // says TDConfigTable for TDAdConfigTable.
    Provoke<TDAdConfigTable>(m_Log, {"ad_config", "Invaild,  TDConfigTable Id already exists 5", Kind::Warning,
                                     "Can't find key 4 in TDAdConfig", "Parse Success TDAdConfig"});
    Provoke<TDAdNativeViewTable>(m_Log,
                                 {"ad_native_view", "Invaild,  TDAdNativeViewTable Id already exists 5", Kind::Warning,
                                  "Can't find key 4 in TDAdNativeView", "Parse Success TDAdNativeView"});
    Provoke<TDAdPlacementTable>(m_Log,
                                {"ad_placement", "Invaild,  TDAdPlacementTable Id already exists 5", Kind::Warning,
                                 "Can't find key 4 in TDAdPlacement", "Parse Success TDAdPlacement"});
    Provoke<TDAdSceneConfigTable>(
        m_Log, {"ad_scene_config", "Invaild,  TDAdSceneConfigTable Id already exists 5", Kind::Warning,
                "Can't find key 4 in TDAdSceneConfig", "Parse Success TDAdSceneConfig"});
    Provoke<TDGuideTable>(m_Log, {"guide", "Invaild,  TDGuideTable Id already exists 5", Kind::Error,
                                  "Can't find key 4 in TDGuide", "Parse Success TDGuide"});
    Provoke<TDGuideStepTable>(m_Log, {"guide_step", "Invaild,  TDGuideStepTable Id already exists 5", Kind::Error,
                                      "Can't find key 4 in TDGuideStep", "Parse Success TDGuideStep"});
    Provoke<TDRemoteConfigTable>(m_Log,
                                 {"remote_config", "Invaild,  TDRemoteConfigTable Id already exists 5", Kind::Warning,
                                  "Can't find key 4 in TDRemoteConfig", "Parse Success TDRemoteConfig"});
}

TEST_F(FrameworkTablesTest, TheSocialAdaptersAreWalkedInFileOrder) {
    ExpectError("Invaild,  TDSocialAdapterTable Id already exists b");
    // The cells are again matched by header name. The third row repeats b and is dropped, so b
    // keeps 1 and 2 and still comes before a.
    TDSocialAdapterTable::Parse(TableText("Param2,Id,Param1", {"2,b,1", "4,a,3", "6,b,5"}));
    EXPECT_EQ(TDSocialAdapterTable::metaData().tableName(), "social_adapter");
    EXPECT_EQ(m_Log.Count("Parse Success TDSocialAdapter"), 1);
    ASSERT_EQ(TDSocialAdapterTable::count(), 2);
    const TDSocialAdapter& first = *TDSocialAdapterTable::dataList()[0];
    EXPECT_EQ(std::tie(first.id, first.param1, first.param2), std::tuple("b", "1", "2"));
    EXPECT_EQ(TDSocialAdapterTable::dataList()[1]->id, "a");
}

// Speed is 0, Absent 1 and Lives 70, so the numbers in use have a wide gap. Absent never gets a
// row.
enum class Constant { Speed, Absent, Lives = 70 };

TEST_F(FrameworkTablesTest, ConstantsGoByTheNamesOfAnEnumerationAsOfTheLastInit) {
    // The rows share Id 0, which does no harm, as a constant is known by its Key.
    TDConstTable::Parse(TableText("Id,Key,Value", {"0,Lives,3", "0,Speed,1.5"}));
    // Until InitArrays has tied the names to the enumeration, a query gives the default even for a
    // row that was parsed.
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Lives, 9), 9);
    TDConstTable::InitArrays<Constant>();
    EXPECT_EQ(TDConstTable::QueryFloat(Constant::Speed), 1.5f);
    EXPECT_EQ(TDConstTable::QueryString(Constant::Absent, "default"), "default");

    TDConstTable::Reload(TableText("Id,Key,Value", {"0,Lives,4"}));
    // Reload replaces the rows, but queries go on giving the values of the last InitArrays, so the
    // 4 shows only after the next one.
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Lives), 3);
    TDConstTable::InitArrays<Constant>();
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Lives), 4);

    // The valid indices run from 0 to 70, and these two lie just outside. They must give an error
    // and null, not a read out of bounds.
    for (const int index : {-1, 71}) {
        ExpectError(fmt::format("Can't find key {} in TDConst", index));
        EXPECT_EQ(TDConstTable::GetData(index), nullptr);
    }
}

}  // namespace
}  // namespace Dorvi
