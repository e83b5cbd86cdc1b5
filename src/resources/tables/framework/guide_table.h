#pragma once

#include <optional>
#include <string>

#include "resources/tables/table.h"

namespace Dorvi {

/// What a field keeps when the file lacks its column. No cell can hold a tab.
inline constexpr std::string_view kMissingCell = "\t";

/// The common parameters of a guide or a step. Nothing when its table has no such column, which is not the same as an
/// empty cell.
std::optional<std::string_view> CommonParamOf(const auto& row) {
    if (row.commonParam == kMissingCell) return std::nullopt;
    return row.commonParam;
}

/// One tutorial.
struct TDGuide {
    int id = 0;
    std::string trigger;
    std::string commonParam{kMissingCell};
    int requireGuideId = 0;   ///< The tutorial that must be finished first.
    std::string jumpTrigger;  ///< The triggers under which the tutorial is skipped.

    static constexpr TableTraits kTable{.fileName = "guide", .missingKeyIsError = true};
    static constexpr Column<TDGuide> kColumns[] = {
        {"Id", &TDGuide::id},
        {"Trigger", &TDGuide::trigger},
        {"CommonParam", &TDGuide::commonParam},
        {"RequireGuideId", &TDGuide::requireGuideId},
        {"JumpTrigger", &TDGuide::jumpTrigger},
    };
};
using TDGuideTable = Table<TDGuide>;

/// One step of a tutorial.
struct TDGuideStep {
    int id = 0;
    int guideID = 0;
    std::string trigger;
    std::string command;
    std::string commonParam{kMissingCell};
    int requireStepId = 0;  ///< The step that must be done first.
    bool keyFrame = false;  ///< Finishing the step saves the tutorial's progress.

    static constexpr TableTraits kTable{.fileName = "guide_step", .missingKeyIsError = true};
    static constexpr Column<TDGuideStep> kColumns[] = {
        {"Id", &TDGuideStep::id},
        {"GuideID", &TDGuideStep::guideID},
        {"Trigger", &TDGuideStep::trigger},
        {"Command", &TDGuideStep::command},
        {"CommonParam", &TDGuideStep::commonParam},
        {"RequireStepId", &TDGuideStep::requireStepId},
        {"KeyFrame", &TDGuideStep::keyFrame},
    };
};

class TDGuideStepTable : public Table<TDGuideStep> {
public:
    /// The steps of a tutorial in file order, whatever their ids.
    static RowList GetDataAsGuideID(int guideID);

    /// Null for a tutorial without steps.
    static const TDGuideStep* GetGuideFirstStep(int guideID);
    static const TDGuideStep* GetGuideLastStep(int guideID);
};

}  // namespace Dorvi
