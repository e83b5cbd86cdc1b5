/*
 * Hands the command line to CLI11 and turns its complaints into UsageError. The Add methods only
 * store names and actions; ParseKnown first runs its own check over joined values, then builds a
 * fresh CLI11 parser from what is stored, so one OptionParser can parse many times. Parse is
 * ParseKnown with leftovers treated as an error.
 */
#include "platform/option_parser.h"

#include <algorithm>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Platform {

void OptionParser::AddOption(std::string name, std::string valueName, Action apply) {
    m_Options.push_back({std::move(name), std::move(valueName), std::move(apply)});
}

void OptionParser::SetOperands(std::string valueName, bool isAnyNumber, Action apply) {
    // Replaces any operands set before, so the last call counts.
    m_Operands = {"", std::move(valueName), std::move(apply)};
    m_IsAnyNumber = isAnyNumber;
}

void OptionParser::Parse(int argc, const char* const* argv) const {
    const std::vector<std::string> unknown = ParseKnown(argc, argv);
    if (!unknown.empty()) throw UsageError(fmt::format("unknown argument \"{}\"; try --help", unknown.front()));
}

void OptionParser::CheckJoinedValues(int argc, const char* const* argv) const {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // The first "=" splits, so "--path=a=b" has the value "a=b". A name that is not registered
        // passes here and is left to ParseKnown.
        const size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string_view::npos) continue;
        const std::string_view name = argument.substr(0, equals);
        const std::string_view value = argument.substr(equals + 1);
        const auto option = std::ranges::find(m_Options, name, &Option::name);
        if (option == m_Options.end()) continue;
        if (option->valueName.empty()) throw UsageError(fmt::format("{} takes no value, not \"{}\"", name, value));
        if (value.empty()) throw UsageError(fmt::format("{} needs a value: {}", name, option->valueName));
    }
}

std::vector<std::string> OptionParser::ParseKnown(int argc, const char* const* argv) const {
    // The option library would read "--help=0" as a switch turned off, and take the argument after "--size=" for
    // its value.
    CheckJoinedValues(argc, argv);
    CLI::App app;
    // Without a name this removes the library's own help switch, which leaves "--help" to the
    // program.
    app.set_help_flag();
    app.allow_extras();
    for (const Option& option : m_Options) {
        if (option.valueName.empty()) {
            // `trigger_on_parse` runs the action as the switch is read, not after the whole line,
            // which keeps the order across options.
            app.add_flag_callback(option.name, [&option] { option.apply(""); })->trigger_on_parse();
            continue;
        }
        // A value may be missing, so that the words for it are ours and an option after it is not taken for it.
        const auto take = [&option](const CLI::results_t& values) {
            if (values.empty() || values.front().empty()) {
                throw UsageError(fmt::format("{} needs a value: {}", option.name, option.valueName));
            }
            option.apply(values.front());
            return true;
        };
        app.add_option(option.name, take)
            ->expected(0, 1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->trigger_on_parse();
    }
    if (m_Operands.apply) {
        const auto take = [this](const CLI::results_t& values) {
            for (const std::string& value : values) m_Operands.apply(value);
            return true;
        };
        // With no `trigger_on_parse`, this waits until the line is read, after the options'
        // actions. -1 stands for any number.
        app.add_option(m_Operands.valueName, take)
            ->expected(m_IsAnyNumber ? -1 : 1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    std::vector<const char*> arguments(argv, argv + argc);
    // The library skips the first argument as the program's name, so an empty list gets a blank
    // one.
    if (arguments.empty()) arguments.push_back("");
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        // A UsageError thrown by an action is no ParseError and goes straight on to the caller.
        throw UsageError(error.what());
    }
    return app.remaining();
}

}  // namespace Platform
