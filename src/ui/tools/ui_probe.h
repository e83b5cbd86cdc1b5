#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/panels/abstract_panel.h"

/// Looks at the UI as a player would, for the scripts and tests that play the game.
namespace Dorvi::UIProbe {

/// The node of a bound field ("m_BtnClose", "m_CardItemList.0.m_Btn") or at a path below the panel, whose first
/// steps may be left out; of several matches, the first that is shown. Null when there is none.
Node* FindTarget(AbstractPanel& panel, std::string_view target);

/// Why a touch on the middle of the node would not reach it; nothing when it would.
std::optional<std::string> WhyUntappable(const Node& node);

/// The text of the latest toast on the screen.
std::optional<std::string> ToastText();

}  // namespace Dorvi::UIProbe
