#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/tutorial/config/runtime_param.h"

namespace Dorvi {

class AbstractGuideCommand;
class ITrigger;

/// Reads the cells of the tutorial tables, whose syntax is in docs/tutorials.md. What is faulty is logged and left out.
namespace GuideConfigParamProcess {

/// A row's `CommonParam` cell; nothing when its table has no such column.
using CommonText = std::optional<std::string_view>;

/// Every call makes fresh members, and fresh common parameters for them to share.
std::vector<std::shared_ptr<ITrigger>> LoadTrigger(std::string_view context, CommonText common);
std::vector<std::shared_ptr<AbstractGuideCommand>> LoadCommands(std::string_view context, CommonText common);

/// Splits at commas. Given common parameters, "#n" stands for the nth of them.
Args ProcessParam(std::string_view paramMsg, const Args* commonParams);

/// Empty when the value is missing or is no text.
std::string TextAt(const Args& param, size_t index);

/// Null when the value is missing or is no `T`.
template <class T = IUINodeFinder>
std::shared_ptr<T> FinderAt(const Args& param, size_t index) {
    using Held = std::shared_ptr<IRuntimeParam>;
    if (index >= param.size() || !param[index].Is<Held>()) return nullptr;
    return std::dynamic_pointer_cast<T>(param[index].As<Held>());
}

}  // namespace GuideConfigParamProcess

}  // namespace Dorvi
