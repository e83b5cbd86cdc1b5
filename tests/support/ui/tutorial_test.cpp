/*
 * Builds the fixture for tutorial tests: tables made from space-separated rows, two small panels,
 * and records of what was reported and clicked. The constructor hooks the analytics callbacks,
 * registers the panels and opens Home. A test then calls `Start`, which replaces both tables
 * before guide tracking begins.
 */
#include "support/ui/tutorial_test.h"

#include "engine/ui/controls/button.h"
#include "platform/text/strings.h"
#include "resources/tables/framework/guide_table.h"
#include "ui/tutorial/guides/guide_analytics.h"
#include "ui/tutorial/guides/guide_mgr.h"

namespace Testing {

using namespace Dorvi;

namespace {

struct PlainPanel final : AbstractPanel {};

std::string GuideTableText(const std::string& columns, std::vector<std::string> rows) {
    // The column line goes in three times, so the data begins at the fourth line.
    rows.insert(rows.begin(), 3, columns);
    const std::string text = Platform::Join(rows, "\n") + "\n";
    // The inner replacement runs first and drops the dash but keeps the space before it: "1 - 5"
    // becomes "1  5", and its two spaces then become two tabs around an empty cell. A cell
    // therefore cannot hold a space, and a dash in the first cell stays.
    return Platform::ReplaceAll(Platform::ReplaceAll(text, " -", " "), " ", "\t");
}

}  // namespace

void SetGuideTables(const std::vector<std::string>& guides, const std::vector<std::string>& steps) {
    TDGuideTable::Parse(GuideTableText("Id Trigger CommonParam RequireGuideId JumpTrigger", guides));
    TDGuideStepTable::Parse(GuideTableText("Id GuideID Trigger Command CommonParam RequireStepId KeyFrame", steps));
}

TutorialTest::TutorialTest() {
    GuideAnalytics::customEvent = [this](std::string_view, std::string_view label) { m_Reports.emplace_back(label); };
    GuideAnalytics::guideEvent = [this](int id, std::string_view type) {
        m_Reports.push_back(fmt::format("{} {}", id, type));
    };
    ComponentRegistry::Add<PlainPanel>();
    UIDataTable::AddPanelData(EngineUI::HighlightMaskPanel, nullptr, "Guide/HighlightMaskPanel");
    UIDataTable::AddPanelData(EngineUI::GuideHandPanel, nullptr, "Guide/GuideHandPanel");
    AddPanel(kHome, "Home", R"({"use": "Panel", "components": {"PlainPanel": {}}, "children": [
        {"use": "GreenButton", "name": "Play"}, {"use": "BlueButton", "name": "Other", "position": [0, -300]}]})");
    AddPanel(kShop, "Shop", R"({"use": "Panel", "components": {"PlainPanel": {}}, "children": [
        {"use": "OrangeButton", "name": "Buy", "position": [0, 300]}]})");
    OpenHome();
}

void TutorialTest::OpenHome() {
    CountClicks(&Open(kHome));
    Target(kHome, "Play").GetComponent<Button>()->onClick.Add([this] {
        // The callback receives the opened Shop, so that its buttons are counted as Home's are.
        ui().OpenPanel(kShop, [this](AbstractPanel* shop) { CountClicks(shop); }, {});
    });
}

void TutorialTest::Start(const std::vector<std::string>& guides, const std::vector<std::string>& steps) {
    SetGuideTables(guides, steps);
    GuideMgr::S()->StartGuideTrack();
}

void TutorialTest::CountClicks(AbstractPanel* panel) {
    for (Button* button : panel->node().GetComponentsInChildren<Button>()) {
        button->onClick.Add([this, button] { m_Clicks += button->node().name() + ";"; });
    }
}

}  // namespace Testing
