#include <gmock/gmock.h>

#include "fuzz/readers.h"
#include "platform/files/file.h"
#include "support/paths.h"

namespace Fuzz {
namespace {

/// Replays every kept input of a fuzz target through the same reader, so that the ordinary build covers each finding
/// and its mend. Under the sanitizers a fault is a failure even where the reader goes on.
class CasesTest : public testing::TestWithParam<Reader> {};

}  // namespace

/// So that a test's listing names its reader rather than dumping the bytes of the record.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

namespace {

TEST_P(CasesTest, ReadsEveryKeptInputWithoutFault) {
    Prepare();
    const std::filesystem::path folder = Testing::SourceFolder() / "tests/fuzz/cases" / GetParam().name;
    int count = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = Platform::ReadFile(entry.path()).value();
        EXPECT_NO_THROW(GetParam().read(bytes));
        ++count;
    }
    EXPECT_GT(count, 0) << "no cases in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CasesTest, testing::ValuesIn(Readers().begin(), Readers().end()),
                         [](const testing::TestParamInfo<Reader>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Fuzz
