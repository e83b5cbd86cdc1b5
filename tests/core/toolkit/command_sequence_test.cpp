/*
 * Records in one string when steps start and when the whole sequence ends, then finishes steps by
 * hand to see what each one releases. Append opens a new stage and Join adds a step to the latest
 * one. A stage starts once all steps of the stage before it have finished.
 */
#include "core/toolkit/command_sequence.h"

#include <map>

#include <gtest/gtest.h>

namespace Dorvi {
namespace {

struct CommandSequenceTest : testing::Test {
    /// Notes its letter when it starts. A capital finishes at once.
    struct Step : CommandNode {
        Step(std::string& calls, char letter) : calls(calls), letter(letter) {}
        void Start() override {
            calls += letter;
            if (std::isupper(letter)) FinishCommand();
        }
        std::string& calls;
        char letter;
    };

    CommandSequenceTest() {
        sequence.SetCommandNodeEventListener([this](CommandNode&) { calls += '.'; });
    }

    std::unique_ptr<CommandNode> Make(char letter) {
        auto step = std::make_unique<Step>(calls, letter);
        // Ownership moves to the sequence, so this plain pointer is how a test finishes the step
        // later.
        steps[letter] = step.get();
        return step;
    }

    // Declared before sequence and so destroyed after it, since the steps hold a reference to this
    // string.
    std::string calls;
    std::map<char, CommandNode*> steps;
    CommandSequence sequence;
};

TEST_F(CommandSequenceTest, JoinedStepsRunSideBySideAndTheNextWaitsForAll) {
    sequence.Append(Make('a')).Append(Make('b')).Join(Make('c')).Join(Make('D')).Append(Make('e')).Start();
    // Finishing a starts b, c and D together, and D is done at once. With c finished only b holds
    // back e, finishing b a second time changes nothing, and e brings the closing dot.
    const std::pair<char, const char*> script[] = {
        {'a', "abcD"}, {'c', "abcD"}, {'b', "abcDe"}, {'b', "abcDe"}, {'e', "abcDe."}};
    for (const auto& [finishing, expected] : script) {
        steps[finishing]->FinishCommand();
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(CommandSequenceTest, EmptyAndInstantStepsFinishInsideStart) {
    sequence.Join(Make('A')).Join(Make('B'));
    // An empty sequence or group has nothing to wait for and must pass control on at once, or C
    // would never start.
    sequence.Append(std::make_unique<CommandSequence>()).Append(std::make_unique<CommandGroup>()).Append(Make('C'));
    sequence.Start();
    EXPECT_EQ(calls, "ABC.");
}

}  // namespace
}  // namespace Dorvi
