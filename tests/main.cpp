// The managers are singletons that live as long as the process, so every test gets a process of its own. CTest
// starts one per test anyway; run by hand, a test program forks for each test that its filter selects.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool MatchesAny(const std::string& patterns, const std::string& name) {
    std::istringstream stream(patterns);
    for (std::string pattern; std::getline(stream, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = dash == std::string::npos ? "" : filter.substr(dash + 1);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            if (MatchesAny(wanted, name) && !MatchesAny(unwanted, name)) names.push_back(name);
        }
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    // The software renderer draws on threads of its own, one for each core, and starts them while a test draws.
    // LeakSanitizer stops every thread when the process ends, and on a busy machine its tracer crashes on one that
    // is still starting. Drawing on the main thread keeps a test's threads its own.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    const std::vector<std::string> names = SelectedTests();
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    size_t failed = 0;
    for (const std::string& name : names) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            GTEST_FLAG_SET(filter, name);
            testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
            // The forked run prints only what fails.
            struct FailurePrinter : testing::EmptyTestEventListener {
                void OnTestPartResult(const testing::TestPartResult& result) override {
                    if (!result.failed()) return;
                    std::printf("%s:%d: %s\n", result.file_name() ? result.file_name() : "?", result.line_number(),
                                result.message());
                    std::fflush(stdout);
                }
            };
            delete listeners.Release(listeners.default_result_printer());
            listeners.Append(new FailurePrinter);
            return RUN_ALL_TESTS();
        }
        int status = -1;
        if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
            ++failed;
            std::printf("FAILED %s\n", name.c_str());
        }
    }
    std::printf("%zu passed, %zu failed\n", names.size() - failed, failed);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
