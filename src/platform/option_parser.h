#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

/// A bad argument on the command line, or a bad file that one names, worded for the user.
class UsageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads a program's arguments as users type them: `--name value` and `--name=value` alike, switches, and operands.
/// A switch takes no value, not even `--help=0`. Each option's action runs as it is read, in the order given, so an
/// option given twice runs twice; the operands' actions run after those of all options, in their own order. An
/// action may throw `UsageError`; every other misfit is one too.
class OptionParser {
public:
    using Action = std::function<void(const std::string& value)>;

    /// An option without `valueName` is a switch, whose action gets "".
    void AddOption(std::string name, std::string valueName, Action apply);
    /// One argument that is no option; another is unknown.
    void AddOperand(std::string valueName, Action apply) { SetOperands(std::move(valueName), false, std::move(apply)); }
    /// Any number of arguments that are no option, each in turn.
    void AddOperands(std::string valueName, Action apply) { SetOperands(std::move(valueName), true, std::move(apply)); }

    /// Throws `UsageError` for an argument that nothing takes.
    void Parse(int argc, const char* const* argv) const;
    /// Gives back, in order, the arguments that nothing takes, for a program that hands them on.
    std::vector<std::string> ParseKnown(int argc, const char* const* argv) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        Action apply;
    };

    void SetOperands(std::string valueName, bool isAnyNumber, Action apply);
    /// Refuses a value joined to a switch by "=", and an empty one joined to an option.
    void CheckJoinedValues(int argc, const char* const* argv) const;

    std::vector<Option> m_Options;
    Option m_Operands;
    bool m_IsAnyNumber = false;
};

}  // namespace Platform
