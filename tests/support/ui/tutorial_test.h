#pragma once

#include <string>
#include <vector>

#include "support/ui/ui_test.h"

namespace Testing {

/// Replaces the two tutorial tables. Cells are separated by spaces, and "-" is an empty one.
///
///     guides:  Id Trigger CommonParam RequireGuideId JumpTrigger
///     steps:   Id GuideID Trigger Command CommonParam RequireStepId KeyFrame
void SetGuideTables(const std::vector<std::string>& guides, const std::vector<std::string>& steps);

/// The open panel "Home", with the buttons "Play" and "Other". "Play" opens "Shop", which has the button "Buy".
class TutorialTest : public UITest {
protected:
    static constexpr int kHome = 1;
    /// An id that the tables can name.
    static constexpr Dorvi::EngineUI kShop = Dorvi::EngineUI::RatePanel;

    TutorialTest();

    void OpenHome();
    /// Sets the tables and starts the engine.
    static void Start(const std::vector<std::string>& guides, const std::vector<std::string>& steps);

    /// The labels of the analytics events so far.
    std::vector<std::string> m_Reports;
    /// The names of the buttons that were clicked, each followed by ";".
    std::string m_Clicks;

private:
    void CountClicks(Dorvi::AbstractPanel* panel);
};

}  // namespace Testing
