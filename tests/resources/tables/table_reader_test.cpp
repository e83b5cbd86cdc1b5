/*
 * Checks the two readers of tab-separated text. TxtReader splits lines into cells and finds them
 * by row and column name, while DataStreamReader checks a three-line header and then walks the
 * typed cells in order.
 */
#include "resources/tables/data_stream_reader.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;
using TableReaderTest = Testing::PlatformTest;

TEST_F(TableReaderTest, OnlyLinesThatEndAreReadAndCellsStayAsTheyAre) {
    using Lines = std::vector<TxtReader::LineData>;
    // A line counts only if it ends in a newline, so "a\tb" gives none. Just one '\r' before the
    // newline is removed, blanks stay, and trailing tabs make empty cells.
    const std::pair<std::string_view, Lines> cases[] = {
        {"", {}},
        {"a\tb", {}},
        {"\n", {{""}}},
        {"a\t b\r\nc", {{"a", " b"}}},
        {"a\r\r\n7\t\t\n", {{"a\r"}, {"7", "", ""}}},
    };
    for (const auto& [text, expected] : cases) {
        TxtReader reader;
        ASSERT_TRUE(reader.ParseData(text, 0, 0));
        Lines lines;
        for (int row = 0; row < reader.GetRows(); ++row) lines.push_back(reader.GetARow(row));
        EXPECT_EQ(lines, expected);
    }
    EXPECT_FALSE(TxtReader().ParseData(std::nullopt, 0, 0));
}

TEST_F(TableReaderTest, CellsAreFoundByTheFirstColumnOfTheirName) {
    TxtReader reader;
    // The first line is gone and the header becomes row 0, so data starts at row 1. Id is there
    // twice, and the first column, with 1 and not 2, is the one read.
    reader.ParseData("dropped\nId\tList\tId\tPad \n1\t3|x|5\t2\t9\n9000000000\t-1\n", 2, 1);
    EXPECT_EQ(reader.GetCols(), 4);
    EXPECT_EQ(reader.ReadInt(1, "Id"), 1);
    EXPECT_EQ(reader.ReadInt64(2, "Id"), 9'000'000'000);
    // The x reads as 0 and keeps its place.
    EXPECT_THAT(reader.ReadIntArray(1, "List", '|'), ElementsAre(3, 0, 5));
    // A cell of -1 stands for an empty array.
    EXPECT_THAT(reader.ReadInt64Array(2, "List", '|'), ElementsAre());
    // The header's name is "Pad " with its blank, so "Pad" isn't found.
    EXPECT_EQ(reader.GetData(1, "Pad"), std::nullopt);
    EXPECT_EQ(reader.ReadString(99, "Id"), "");
    // The column exists, but row 2 has just two cells.
    EXPECT_THROW(reader.ReadString(2, "Pad "), std::out_of_range);
}

TEST_F(TableReaderTest, TheStreamWalksTypedCellsRowByRow) {
    using enum DataStreamReader::FieldType;
    DataStreamReader reader(
        "\xEF\xBB\xBF\t\t\t\t\n"
        "int\tstring\tfloat\tbool\tInt\n"
        "A\tB\tC\tD\tE\n"
        "7\tx\xFF\t0.5\tTrue\t1,2\n"
        "8\t\t\t\t\n");
    // Type names are matched with their case, so "Int" is unknown.
    EXPECT_THAT(reader.fieldTypes(), ElementsAre(Int, String, Float, Bool, Unkown));
    // There is one entry for each column of the file: A gets 1, C gets 0, and the rest get -1. Z
    // isn't in the file and is ignored.
    EXPECT_THAT(reader.GetFieldIndex({{"C", 0}, {"A", 1}, {"Z", 2}}), ElementsAre(1, -1, 0, -1, -1));
    EXPECT_EQ(reader.GetRowCount(), 2);

    EXPECT_EQ(reader.ReadInt(), 7);
    EXPECT_EQ(reader.ReadString(), "x\uFFFD");
    EXPECT_EQ(reader.ReadFloat(), 0.5f);
    EXPECT_TRUE(reader.ReadBool());
    // Four cells are read, so the next has index 4; after the fifth the row is used up and gives
    // -1, and the next read starts the following row.
    EXPECT_EQ(reader.MoreFieldOnRow(), 4);
    EXPECT_EQ(reader.ReadVector2(), (Vec2{1, 2}));
    EXPECT_EQ(reader.MoreFieldOnRow(), -1);
    EXPECT_EQ(reader.ReadInt(), 8);

    ExpectWarning("Found a new Field :E In t");
    ExpectError("Field :Z  removed In t");
    reader.CheckFieldMatch({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"Z", 4}}, "t");
}

TEST_F(TableReaderTest, ADamagedHeaderFailsButAnEmptyFileDoesNot) {
    // In turn: no line of types, no line of names, too few types, too few names.
    for (const char* text : {"a\n", "a\nint\n", "a\tb\nint\nA\tB\n", "a\tb\nint\tint\nA\n"}) {
        EXPECT_THROW(DataStreamReader{text}, std::out_of_range) << text;
    }
    EXPECT_THROW(DataStreamReader{std::nullopt}, std::invalid_argument);
    // The count is the lines less the three of the header, here 0 - 3.
    EXPECT_EQ(DataStreamReader("").GetRowCount(), -3);
}

}  // namespace
}  // namespace Dorvi
