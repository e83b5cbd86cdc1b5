/*
 * Turns one line of text into one action on the running game and one JSON answer. Execute cuts off
 * the first word, finds it in the table of commands and checks the number of words left against
 * the usage text. It then hands the same word reader to the handler, which takes its arguments in
 * order, so the reading position is state that both share. Handlers report failure by throwing,
 * and Execute turns the exception into the answer's error text. What a handler has to tell goes
 * into a JSON object that is merged into the answer.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/atlas/bitmap.h"
#include "engine/render/rendering.h"
#include "platform/files/file.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "playtest/ad_watcher.h"
#include "playtest/arena_driver.h"
#include "playtest/expectation.h"
#include "playtest/monkey.h"
#include "playtest/screen_reader.h"
#include "ui/tools/ui_probe.h"

namespace Playtest {
namespace {

using Platform::Json;

constexpr double kDefaultPatienceSeconds = 10;
constexpr double kLongestWaitSeconds = 1e8;
constexpr double kLongestOpeningSeconds = 1;

/// What follows a command's name, taken word by word.
class Words {
public:
    // Only a view is kept, so the text must outlive this object. Trimming here and after each word
    // means that blanks alone count as empty.
    explicit Words(std::string_view text) : m_Rest(Platform::Trim(text)) {}

    bool empty() const { return m_Rest.empty(); }
    // For the last word the search gives npos, which takes all that is left. With nothing left
    // this gives an empty string and does not throw.
    std::string Next() { return Take(m_Rest.find_first_of(" \t")); }
    std::string Rest() { return Take(std::string_view::npos); }

    float NextNumber() {
        const std::string word = Next();
        const std::optional<float> number = Platform::ParseFloat(word);
        if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
        return *number;
    }

    double NextSeconds() {
        const double seconds = NextNumber();
        if (seconds < 0 || seconds > kLongestWaitSeconds) throw std::runtime_error("that is no number of seconds");
        return seconds;
    }

    // The reference is good only while the panel is open, so handlers use it at once and do not
    // keep it.
    AbstractPanel& NextPanel() {
        const std::string name = Next();
        AbstractPanel* panel = FindPanel(name);
        if (!panel) throw std::runtime_error(name + " is not open");
        return *panel;
    }

    // Counts on a copy, so the words are still there for the handler to take.
    size_t count() const {
        size_t total = 0;
        for (Words left = *this; !left.empty(); left.Next()) ++total;
        return total;
    }

private:
    std::string Take(size_t length) {
        const std::string_view taken = m_Rest.substr(0, length);
        // Cuts by the length actually taken, not by the length asked for: Rest asks for npos, and
        // substr throws when its start lies beyond the end. "Shop  Buy" cut at 4 gives "Shop" and
        // leaves "Buy".
        m_Rest = Platform::Trim(m_Rest.substr(taken.size()));
        return std::string(taken);
    }

    std::string_view m_Rest;
};

// Serves both `until` and `until-closed`; `open` says which state to wait for. The panel is looked
// up by name at each test, since it may come or go while time passes.
void Until(Player& player, Words& words, bool open) {
    const std::string name = words.Next();
    const double patience = words.empty() ? kDefaultPatienceSeconds : words.NextSeconds();
    if (!player.WaitUntil([&] { return (FindPanel(name) != nullptr) == open; }, patience)) {
        throw std::runtime_error(fmt::format("{} did not {} in {} s; open: {}", name, open ? "open" : "close", patience,
                                             DescribeState()["panels"].Dump()));
    }
    // An open panel gets up to a second more to settle, so that the next command does not meet it
    // halfway. The result is ignored on purpose: a panel that keeps moving is no failure. After
    // `until-closed` the condition already holds.
    player.WaitUntil([&] { return !FindPanel(name) || HasSettled(*FindPanel(name)); }, kLongestOpeningSeconds);
}

void Tap(Player& player, Words& words, Json&) {
    AbstractPanel& panel = words.NextPanel();
    // Takes the rest of the line, so a target's name may contain blanks.
    const std::string name = words.Rest();
    Node* target = UIProbe::FindTarget(panel, name);
    if (!target) throw std::runtime_error(fmt::format("{} has no field or node \"{}\"", PanelName(panel), name));
    player.Tap(*target);
}

/// `arena` is no panel id, so it cannot hide one.
void Tree(Player&, Words& words, Json& results) {
    // Looks ahead on a copy, so that NextPanel still finds the word when it is not `arena`.
    if (Words(words).Next() == "arena") {
        results = DescribeArenaTree();
    } else {
        results = DescribeTree(words.NextPanel());
    }
}

void Touch(Player& player, Words& words, Json&) {
    // Braces evaluate from left to right, so X is read before Y. Two plain function arguments
    // would have no fixed order.
    player.Touch({words.NextNumber(), words.NextNumber()});
}

void PressKey(Player& player, Words& words, Json&) {
    const std::string name = words.Next();
    const std::optional<Key> key = ParseKey(name);
    if (!key) throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
    player.Press(*key);
}

void SetClock(Player& player, Words& words, Json&) {
    const std::string text = words.Next();
    const std::optional<Platform::DateTime> time = Platform::DateTime::Parse(text);
    if (!time) throw std::runtime_error(fmt::format("\"{}\" is not a time", text));
    player.clock().SetNow(*time);
}

void Ad(Player& player, Words& words, Json&) {
    const std::string outcome = words.Next();
    // Checked first, because the choice below would take any other word for a skip.
    if (outcome != "finish" && outcome != "skip") throw std::runtime_error("usage: ad finish|skip");
    CloseAd(player, outcome == "finish" ? AdOutcome::Finish : AdOutcome::Skip);
}

void ExpectState(Player&, Words& words, Json&) {
    const std::string pointer = words.Next();
    const std::string op = words.Next();
    // The operand is the rest of the line, so its JSON may contain blanks. The state is described
    // anew for each test.
    Expect(DescribeState(), pointer, op, Json::Parse(words.Rest()));
}

/// Only into a regular file or a new name: the picture replaces the file whole, which would put it in place of a
/// folder, a fifo, a device or a link.
void Shot(Player&, Words& words, Json&) {
    std::filesystem::path path = std::filesystem::absolute(words.Rest()).lexically_normal();
    // A path that ends in a slash or a dot has no file name after normalising. Its parent path is
    // the same folder without the slash, as "/a/shots/" becomes "/a/shots", which reads better in
    // the error.
    const bool namesFolder = !path.has_filename();
    if (namesFolder) path = path.parent_path();
    if (namesFolder || !Platform::IsRegularFileOrNothing(path)) {
        throw std::runtime_error(fmt::format("{} is not a regular file", path.string()));
    }
    Platform::ReplaceFile(path, Rendering::Capture().EncodePng());
}

void Monkey(Player& player, Words& words, Json& results) {
    const double seconds = words.NextSeconds();
    const std::optional<int64_t> seed = Platform::ParseInt64(words.Next());
    if (!seed) throw std::runtime_error("the seed is a whole number");
    // The cast keeps the low bits only, so with a 32-bit unsigned the seeds -1 and 4294967295 play
    // alike.
    results = RunMonkey(player, seconds, static_cast<unsigned>(*seed));
}

struct Command {
    /// The name and the arguments. One in brackets is optional, and one with dots takes the rest of the line.
    std::string_view usage;
    void (*run)(Player& player, Words& words, Json& results);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }

    // Works out the limits from the usage text, where each blank stands for one argument. "until
    // PANEL [S]" has two blanks and ends in a bracket, so it takes one or two; "tap PANEL
    // TARGET..." takes two or more. This needs single blanks in the usage, and at most one
    // optional argument, in last place.
    bool Accepts(size_t argumentCount) const {
        const auto most = static_cast<size_t>(std::ranges::count(usage, ' '));
        const size_t least = usage.ends_with(']') ? most - 1 : most;
        return argumentCount >= least && (argumentCount <= most || usage.ends_with("..."));
    }
};

constexpr Command kCommands[] = {
    {"wait S", [](Player& player, Words& words, Json&) { player.Wait(words.NextSeconds()); }},
    {"until PANEL [S]", [](Player& player, Words& words, Json&) { Until(player, words, true); }},
    {"until-closed PANEL [S]", [](Player& player, Words& words, Json&) { Until(player, words, false); }},
    {"tap PANEL TARGET...", Tap},
    {"touch X Y", Touch},
    {"drop X", [](Player& player, Words& words, Json&) { DropAt(player, words.NextNumber()); }},
    {"type TEXT...", [](Player& player, Words& words, Json&) { player.Type(words.Rest()); }},
    {"key NAME", PressKey},
    {"pause", [](Player& player, Words&, Json&) { player.SetPaused(true); }},
    {"resume", [](Player& player, Words&, Json&) { player.SetPaused(false); }},
    {"clock TIME", SetClock},
    {"ad finish|skip", Ad},
    {"state", [](Player&, Words&, Json& results) { results = DescribeState(); }},
    {"tree PANEL", Tree},
    {"expect POINTER OP JSON...", ExpectState},
    {"shot FILE...", Shot},
    {"monkey S SEED", Monkey},
};

}  // namespace

Json Execute(Player& player, std::string_view line) {
    try {
        Words words(line);
        const std::string name = words.Next();
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
        // The name has been taken by now, so only the arguments are counted.
        if (!command->Accepts(words.count())) throw std::runtime_error(fmt::format("usage: {}", command->usage));

        // Starts as an empty object, so a command without results adds nothing to the answer
        // below.
        Json results = Json::Object{};
        command->run(player, words, results);
        Json answer = Json::Object{{"ok", true}};
        for (const auto& [key, value] : results.AsObject()) answer.Set(key, value);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace Playtest
