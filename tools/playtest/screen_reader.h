#pragma once

#include <string>
#include <string_view>

#include "platform/json.h"
#include "playtest/player.h"

namespace Dorvi {
class AbstractPanel;
}

// What a player would see on the screen. Panels go by the names of their ids.
namespace Playtest {

/// The open panels, bottom to top.
std::vector<AbstractPanel*> OpenPanels();
std::string PanelName(const AbstractPanel& panel);
/// The highest open panel of that name, or null. Throws for a name that is no panel id.
AbstractPanel* FindPanel(std::string_view name);
/// Whether it has finished springing open.
bool HasSettled(const AbstractPanel& panel);

/// The node that a bound field ("m_CardItemList.0.m_Btn") or else a node path names. Throws when there is none.
Node& FindTarget(AbstractPanel& panel, const std::string& target);
/// Empty when a touch on the node's middle would reach it; else "hidden" or "covered by" something.
std::string WhyNotTappable(Node& node);
/// Whether the node is a control that such a touch would work.
bool IsTappableControl(Node& node);

/// The panel's visible nodes.
Platform::Json DescribeTree(AbstractPanel& panel);
/// The whole state of the game, as `state` gives it.
Platform::Json DescribeState();

}  // namespace Playtest
