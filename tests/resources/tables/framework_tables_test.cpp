#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/const_table.h"
#include "resources/tables/framework/guide_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "support/platform/platform_test.h"
#include "support/resources/table_text.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using Testing::TableText;
using FrameworkTablesTest = Testing::PlatformTest;

template <class Row>
auto Ids(const std::vector<const Row*>& rows) {
    std::vector<decltype(Row::id)> ids;
    for (const Row* row : rows) ids.push_back(row->id);
    return ids;
}

TEST_F(FrameworkTablesTest, ColumnsComeInAnyOrderAndTheFirstRowOfAKeyWins) {
    ExpectError("Invaild,  TDGuideStepTable Id already exists 5");
    TDGuideStepTable::Parse(TableText("KeyFrame,Extra,GuideID,Id", {"1,x,2,5", "0,x,1,9", "0,x,2,3", "0,x,7,5"}));
    EXPECT_EQ(TDGuideStepTable::count(), 3);
    EXPECT_TRUE(TDGuideStepTable::GetData(5)->keyFrame);
    EXPECT_EQ(TDGuideStepTable::GetData(5)->command, "");
    EXPECT_THAT(Ids(TDGuideStepTable::GetDataAsGuideID(2)), ElementsAre(5, 3));
    EXPECT_EQ(TDGuideStepTable::GetGuideFirstStep(2)->id, 5);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(2)->id, 3);
    EXPECT_EQ(TDGuideStepTable::GetGuideLastStep(7), nullptr);

    ExpectError("Can't find key 4 in TDGuideStep");
    EXPECT_EQ(TDGuideStepTable::GetData(4), nullptr);
}

TEST_F(FrameworkTablesTest, AnImpossibleBirthdayIsLeftUnsetAndTheTableGoesOn) {
    TDAdConfigTable::Parse(TableText("Id,AdPlatform,AdType,AdInterface,Birthday",
                                     {"a,Net,1,Main,2010_13_1", "b, NET,2,main,2010_5_17", "c,Other,2,Main,2010_5"}));
    EXPECT_EQ(TDAdConfigTable::GetData("a")->adPlatform, "net");
    EXPECT_FALSE(TDAdConfigTable::GetData("a")->isBirthDayConfiged());
    EXPECT_FALSE(TDAdConfigTable::GetData("c")->isBirthDayConfiged());
    EXPECT_EQ(TDAdConfigTable::GetData("b")->GetBirthDayTime(), Platform::DateTime(2010, 5, 17));

    EXPECT_THAT(Ids(TDAdConfigTable::GetAdDataByPlatform(" nEt ")), ElementsAre("a", "b"));
    EXPECT_THAT(Ids(TDAdConfigTable::GetAdDataByPlatformAndType("net", 2)), ElementsAre("b"));
    EXPECT_THAT(Ids(TDAdConfigTable::GetAdDataByInterface("Main")), ElementsAre("a", "c"));
}

TEST_F(FrameworkTablesTest, RemoteUnitsReplaceTheRowsAndARepeatedOneIsDropped) {
    TDAdConfigTable::Parse(TableText("Id,Keyword", {"old,kept"}));
    const TDAdConfig* held = TDAdConfigTable::GetData("old");

    ExpectError("Invaild,  TDConfigTable Id already exists a");
    TDAdConfigTable::RefreshDataList(
        std::vector<AdsUnitConfig>{{"a", 2, "Main", "NET", 30, "unit", "ignored"}, {"a"}, {"b"}});
    EXPECT_THAT(Ids(TDAdConfigTable::dataList()), ElementsAre("a", "b"));
    const TDAdConfig& row = *TDAdConfigTable::GetData("a");
    EXPECT_EQ(std::tie(row.adType, row.adPlatform, row.ecpm, row.unitID, row.unitIDIos),
              std::tuple(2, "net", 30, "unit", "unit"));
    EXPECT_EQ(TDAdConfigTable::Find("old"), nullptr);
    EXPECT_EQ(held->keyword, "kept");
}

TEST_F(FrameworkTablesTest, OnlyAMissingSettingGivesTheDefault) {
    TDRemoteConfigTable::Parse(TableText("Id,Value", {"count,12", "word,abc", "list,1#2.5#x", "empty,"}));
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("count", 5), 12);
    EXPECT_EQ(TDRemoteConfigTable::QueryFloat("word", 5), 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("empty", "default"), "");
    EXPECT_THAT(TDRemoteConfigTable::QueryFloatList("list"), ElementsAre(1, 2.5f, 0));
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("empty", {5}), ElementsAre());

    ExpectWarning("Can't find key none in TDRemoteConfig");
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("none", 5), 5);
    EXPECT_THAT(TDRemoteConfigTable::QueryIntList("none", {5}), ElementsAre(5));
}

enum class Constant { Speed, Absent, Lives = 70 };

TEST_F(FrameworkTablesTest, ConstantsGoByTheNamesOfAnEnumerationAsOfTheLastInit) {
    TDConstTable::Parse(TableText("Id,Key,Value", {"0,Lives,3", "0,Speed,1.5"}));
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Lives, 9), 9);
    TDConstTable::InitArrays<Constant>();
    EXPECT_EQ(TDConstTable::QueryFloat(Constant::Speed), 1.5f);
    EXPECT_EQ(TDConstTable::QueryString(Constant::Absent, "default"), "default");

    TDConstTable::Reload(TableText("Id,Key,Value", {"0,Lives,4"}));
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Lives), 3);
    TDConstTable::InitArrays<Constant>();
    EXPECT_EQ(TDConstTable::QueryInt(Constant::Lives), 4);

    for (const int index : {-1, 71}) {
        ExpectError(fmt::format("Can't find key {} in TDConst", index));
        EXPECT_EQ(TDConstTable::GetData(index), nullptr);
    }
}

}  // namespace
}  // namespace Dorvi
