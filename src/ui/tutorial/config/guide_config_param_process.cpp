/*
 * Turns table cells into triggers, commands and their parameters by splitting in stages:
 * semicolons part the entries, a colon parts a class name from its parameters, and commas part the
 * parameters. The common parameters are built first, because the members' "#n" references are
 * resolved while the members are made. An entry whose class the factory doesn't know is logged and
 * dropped, so the lists hold no null members.
 */
#include "ui/tutorial/config/guide_config_param_process.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "ui/tutorial/commands/abstract_guide_command.h"
#include "ui/tutorial/config/guide_factory.h"
#include "ui/tutorial/triggers/trigger.h"

namespace Dorvi {

namespace GuideConfigParamProcess {
namespace {

/// Makes what "Name" or "Name:parameters" describes. `kind` is what the log calls it.
template <class Product>
std::shared_ptr<Product> CreateMember(std::string_view entry, const Args* common, std::string_view kind) {
    // Only the second piece is handed on, so a colon can't be part of a parameter: of "Name:a:b"
    // just "a" arrives. Without a colon `SetParam` isn't called at all.
    const std::vector<std::string> pieces = Platform::Split(entry, ':');
    std::shared_ptr<Product> member = GuideFactory<Product>::S()->Create(pieces[0]);
    if (!member) {
        Log::e("Create {0} Failed:{1}", kind, pieces[0]);
    } else if (pieces.size() > 1) {
        member->SetParam(ProcessParam(pieces[1], common));
    }
    return member;
}

Args LoadCommonParams(std::string_view text, std::string_view kind) {
    const std::vector<std::string> entries = Platform::Split(text, ';');
    Args common;
    // Sized up front so that an entry's position is its number. If entry 1 can't be made, its
    // place stays an empty value and "#2" still means entry 2.
    common.resize(entries.size());
    // The list is passed on while it is being filled, so an entry can refer to those before it; a
    // reference to itself or a later one gets an empty value.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find(':') == std::string::npos) {
            common.at(i) = entries[i];
        } else if (auto param = CreateMember<IRuntimeParam>(entries[i], &common, kind)) {
            common.at(i) = std::move(param);
        }
    }
    return common;
}

template <class Product>
std::vector<std::shared_ptr<Product>> LoadMembers(std::string_view context, CommonText commonText,
                                                  std::string_view kind, std::string_view paramKind) {
    if (context.empty()) return {};
    const Args common = commonText ? LoadCommonParams(*commonText, paramKind) : Args();
    std::vector<std::shared_ptr<Product>> members;
    for (const std::string& entry : Platform::Split(context, ';')) {
        // Skips the gap that a doubled or trailing semicolon leaves.
        if (entry.empty()) continue;
        if (auto member = CreateMember<Product>(entry, commonText ? &common : nullptr, kind)) {
            members.push_back(std::move(member));
        }
    }
    return members;
}

}  // namespace

std::vector<std::shared_ptr<ITrigger>> LoadTrigger(std::string_view context, CommonText common) {
    return LoadMembers<ITrigger>(context, common, "Trigger", "Runtime Param");
}

std::vector<std::shared_ptr<AbstractGuideCommand>> LoadCommands(std::string_view context, CommonText common) {
    return LoadMembers<AbstractGuideCommand>(context, common, "Command", "RuntimeParam");
}

Args ProcessParam(std::string_view paramMsg, const Args* commonParams) {
    Args values;
    if (paramMsg.empty()) return values;
    for (const std::string& piece : Platform::Split(paramMsg, ',')) {
        // Without common parameters a leading "#" is ordinary text.
        if (!commonParams || !piece.starts_with('#')) {
            values.emplace_back(piece);
            continue;
        }
        // Counts from zero: "#0" is the first common parameter. With two of them, "#2" is out of
        // range; it still adds an empty value, so the parameters after it keep their positions.
        const int index = Platform::ParseInt(piece.substr(1)).value_or(-1);
        const bool isKnown = index >= 0 && index < std::ssize(*commonParams);
        if (!isKnown) Log::w("Invalid Param For Process:{0}", paramMsg);
        values.push_back(isKnown ? (*commonParams)[index] : Value());
    }
    return values;
}

std::string TextAt(const Args& param, size_t index) {
    return index < param.size() && param[index].Is<std::string>() ? param[index].As<std::string>() : "";
}

}  // namespace GuideConfigParamProcess

}  // namespace Dorvi
