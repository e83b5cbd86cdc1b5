#pragma once

// What panels and their manager say to each other.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/run.h"

namespace Dorvi {

class AbstractPage;
class AbstractPanel;

using PanelListener = Run<AbstractPanel*>;
using PageListener = Run<AbstractPage*>;

/// Whether every bit of `mask` is set in `flags`.
template <class Flags>
constexpr bool CheckBit(Flags flags, Flags mask) {
    return (static_cast<int>(flags) & static_cast<int>(mask)) == static_cast<int>(mask);
}

/// The band that a panel opened on its own is sorted into.
enum class PanelType : uint8_t { Bottom, Auto, Top };

/// What a visible panel does to those below it. Bit flags.
enum class PanelHideMask : uint8_t { None = 0, UnInteractive = 1, Hide = 2 };

constexpr std::array<std::string_view, 3> EnumNames(PanelHideMask) {
    return {"None", "UnInteractive", "Hide"};
}

/// A panel's answer to the back key: `PROCESS` says that it was handled, `BLOCK` that no lower panel is asked.
enum class BackKeyCodeResult { NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3 };

/// How often the opening and closing of a panel is reported: never, once a run, once an install, always, or both
/// once a run and always.
enum class PanelEventLogType { None, Single, LifeCircleSingle, Repeat, Mix };

constexpr std::array<std::string_view, 5> EnumNames(PanelEventLogType) {
    return {"None", "Single", "LifeCircleSingle", "Repeat", "Mix"};
}

class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;

    virtual void LogPanelOpen(const std::string& name, PanelEventLogType type) = 0;
    virtual void LogPanelClose(const std::string& name, PanelEventLogType type) = 0;
};

/// What a panel and its pages tell each other. An `Action_` is a request to the panel.
enum class ViewEvent {
    MIN,
    Action_ClosePanel,
    Action_HidePanel,
    Action_ShowPanel,
    OnPanelOpen,
    OnPanelClose,
    OnParamUpdate,
    OnSortingLayerUpdate,
    DumpTest,
};

}  // namespace Dorvi
