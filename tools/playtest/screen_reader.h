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

/// To the three decimals that answers have.
double Rounded(double value);

/// The open panels, bottom to top.
std::vector<AbstractPanel*> OpenPanels();
std::string PanelName(const AbstractPanel& panel);
/// The highest open panel of that name, or null. Throws for a name that is no panel id.
AbstractPanel* FindPanel(std::string_view name);
/// Whether it has finished springing open.
bool HasSettled(const AbstractPanel& panel);

/// Whether the node is a control that a touch on its middle would work.
bool IsTappableControl(Node& node);

/// Adds the visible nodes under `parent`, each one's path starting with `prefix`, as `tree` describes them.
void DescribeChildren(const Node& parent, const std::string& prefix, Platform::Json& nodes);
/// The panel's visible nodes.
Platform::Json DescribeTree(AbstractPanel& panel);
/// The whole state of the game, as `state` gives it.
Platform::Json DescribeState();

}  // namespace Playtest
