/*
 * Walks the node trees of open panels and measures what shows: texts must fit, be large enough and
 * have no open placeholder, controls must be large enough to tap, and rows must not overlap.
 * CheckLayout does this for one tree and returns what it saw. ScreensTest collects that by panel,
 * and its first test finally requires that each registered panel was checked and that the known
 * lists had rows. The last two tests look for certain texts and for the transparency of a popup
 * below another.
 */
#include <map>
#include <set>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/launch/launch.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_type.h"
#include "game/economy/guide/my_guide_mgr.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "support/game/game_popups.h"
#include "support/game/game_test.h"
#include "ui/lists/list_view.h"
#include "ui/panels/built_in/float_message.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_tools.h"

namespace Tallowin::Game {
namespace {

// Logical pixels, less a hair for rounding.
constexpr float kSmallestText = 17.9f;
// Compared with the shorter side of a control, so a wide but flat button fails.
constexpr float kSmallestTarget = 63.9f;

/// A player far into the game, whose long numbers strain the layouts.
constexpr char kVeteran[] = R"({
    "PaypalCount": "12345.67", "GetPaypalCount": 9, "DiamondCount": 1234567, "ScoreCount": 123456,
    "cardRewardBsse": 123456, "AbRewardType": 0, "AbWithDrawType": 0, "UseAnyBallCount": 0,
    "OrderList": ["02/27/2026 10:00:00", "03/01/2026 09:59:00"],
    "taskData": {"TaskRewardsList": [{"id": 1, "level": 5, "count": 9}, {"id": 2, "level": 1, "count": 8}]}})";

// With kPrize the panel must show the play-money line; kNoPrize does not forbid it.
enum Offers { kNoPrize, kPrize };

struct Visit {
    UIID id;
    /// Money, a phone or a skin.
    Offers offers;
    Args args = {};
};

/// Screen pixels to one of the node's own.
float ScreenScale(const Node& node) {
    // Two points 100 units apart on the node's x axis are mapped to the screen; if they land 150
    // pixels apart, the scale is 1.5. Taking the length of the difference keeps this right for a
    // turned node.
    constexpr float kSpan = 100;
    return (LocalToScreen(node, {kSpan, 0}) - LocalToScreen(node, {})).length() / kSpan;
}

void CheckText(const Text& text) {
    SCOPED_TRACE(text.node().path() + ": " + text.text());
    EXPECT_FALSE(text.overflows());
    // The font size is in the node's own units, so a size of 24 at a scale of 0.75 counts as 18
    // and just passes.
    EXPECT_GE(text.shownFontSize() * ScreenScale(text.node()), kSmallestText);
    // A brace on the screen means that a placeholder such as {0} was never filled in.
    EXPECT_THAT(text.text(), testing::Not(testing::HasSubstr("{")));
}

void CheckTarget(const Node& node) {
    const Vec2 size = node.rect().size() * ScreenScale(node);
    EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << node.path();
}

/// Where the node's rectangle lies on the screen.
Rect ScreenRectOf(const Node& node) {
    // Mapping to the screen can swap the corners, for example where an axis points the other way,
    // so the smaller and the larger coordinates are sorted out again below.
    const Vec2 a = LocalToScreen(node, node.rect().min()), b = LocalToScreen(node, node.rect().max());
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

/// A shown layout or list places rows under the node, each in a place of its own: no two overlap by a pixel or more
/// either way. Tells how many rows it placed.
int CheckRowsApart(Node& node) {
    std::vector<Node*> rows;
    const auto* layout = node.GetComponent<LayoutGroup>();
    // A layout that is switched off places nothing, so its children are not compared.
    const bool isLayout = layout && layout->isActiveAndEnabled();
    if (isLayout) {
        for (const auto& child : node.children()) rows.push_back(child.get());
    }
    const auto* list = node.GetComponent<IUListView>();
    if (list) {
        // The list is asked for cells by rising index until it has none to give.
        for (int index = 0; Node* cell = list->GetCellRootByIndex(index); ++index) rows.push_back(cell);
    }
    if (!isLayout && !list) return 0;
    // Hidden rows and rows without a size take up no place and would only distort the comparison
    // and the count.
    std::erase_if(rows, [](Node* row) { return !UITools::IsShown(row) || row->rect().size() == Vec2{}; });
    EXPECT_FALSE(rows.empty()) << node.path() << " shows no rows";
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t j = i + 1; j < rows.size(); ++j) {
            // Rows in a column share their whole width, so only an overlap in both directions
            // counts. Neighbours that meet with 300 x 0.4 by rounding pass, while 300 x 12 fails.
            const Rect overlap = ScreenRectOf(*rows[i]).Intersection(ScreenRectOf(*rows[j]));
            EXPECT_TRUE(overlap.width < 1 || overlap.height < 1) << rows[i]->path() << " overlaps " << rows[j]->path()
                                                                 << " by " << overlap.width << " x " << overlap.height;
        }
    }
    return static_cast<int>(rows.size());
}

/// What a check of a layout saw.
struct Seen {
    bool saysPlayMoney = false;
    int rows = 0;
};

/// Checks all that shows under the node.
Seen CheckLayout(Node& root) {
    Seen seen;
    bool& saysPlayMoney = seen.saysPlayMoney;
    root.ForEachNode([&](Node& node) {
        if (!UITools::IsShown(&node)) return;
        seen.rows += CheckRowsApart(node);
        if (const auto* text = node.GetComponent<Text>(); text && text->enabled() && !text->text().empty()) {
            CheckText(*text);
            // Once set the flag stays set, so one matching text anywhere under the root is enough.
            saysPlayMoney |= text->text() == TDLanguageTable::Get("PlayMoney");
        }
        if (node.GetComponent<Selectable>()) CheckTarget(node);
    });
    return seen;
}

// Starts from the scene's roots and not from one panel, so it also reaches what is shown outside
// the panels. The counts are not needed here.
void CheckScene() {
    for (const auto& root : Scene::roots()) CheckLayout(*root);
}

/// The parameter is whether the game is in English.
class ScreensTest : public Testing::GameTest, public testing::WithParamInterface<bool> {
protected:
    // Only the language is chosen here. Each test starts the game itself, with the save that it
    // needs.
    ScreensTest() { m_Options.isEnglish = GetParam(); }

    void Check(UIKey id, Offers offers) {
        const Ref panel = UIMgr::S()->FindPanel(id);
        // Ends this call only. The panel then stays out of m_Checked, and the tests go on with the
        // next one.
        ASSERT_TRUE(panel) << "panel " << id.value << " is not open";
        const Seen seen = CheckLayout(panel->node());
        EXPECT_TRUE(seen.saysPlayMoney || offers == kNoPrize) << panel->node().name() << " lacks the play-money line";
        m_Checked.insert(id.value);
        // Adds up over all visits to the same panel.
        m_Rows[panel->node().name()] += seen.rows;
    }

    void CheckVisit(const Visit& visit) {
        UIMgr::S()->OpenPanel(visit.id, visit.args);
        // Long enough for the buttons that appear late.
        Do("wait 2.5");
        Check(visit.id, visit.offers);
        UIMgr::S()->ClosePanelAsUIID(visit.id);
    }

    void CheckWalletPage() {
        UIMgr::S()->OpenPanel(UIID::TaskWithDrawPanel);
        Do("wait 1\n tap TaskWithDrawPanel m_WalletBtn\n wait 1");
        Check(UIID::BRWalletAuthActivity, kPrize);
        Do("tap BRWalletAuthActivity m_BindBtn\n wait 1");
        // If the page closed after the tap on m_BindBtn, the same button opens it again, so that
        // the second check sees it after binding in either case.
        if (!UIMgr::S()->FindPanel(UIID::BRWalletAuthActivity)) Do("tap TaskWithDrawPanel m_WalletBtn\n wait 1");
        Check(UIID::BRWalletAuthActivity, kPrize);
        UIMgr::S()->ClosePanelAsUIID(UIID::BRWalletAuthActivity);
        UIMgr::S()->ClosePanelAsUIID(UIID::TaskWithDrawPanel);
    }

    void CheckGuide() {
        for (const int step : {GuideStep::kDiamonds, GuideStep::kGames, GuideStep::kSkins, GuideStep::kLeaveShop,
                               GuideStep::kGiftBox, GuideStep::kCash, GuideStep::kWalletPage}) {
            // Only the step differs between the visits; the other arguments stay the same.
            CheckVisit({UIID::MyGuidePanel, kNoPrize, {step, nullptr, "GamingPanel", "bg/Top/P"}});
        }
    }

    std::set<int> m_Checked;
    /// The rows that layouts and lists placed, by panel.
    std::map<std::string, int> m_Rows;
};

TEST_P(ScreensTest, EveryPanelIsLegibleAndEasyToTap) {
    PlayerInfoMgr::SetOverlay(Platform::Json::Parse(kVeteran));
    Launch(m_Options);
    Do("until LogoPanel\n wait 1");
    // The start is followed by hand here, since LogoPanel has to be checked before GamingPanel
    // takes its place.
    Check(UIID::LogoPanel, kPrize);
    Do("until GamingPanel\n wait 2");
    Check(UIID::GamingPanel, kNoPrize);

    for (const Testing::GamePopup& popup : Testing::GamePopups()) {
        CheckVisit({popup.id, popup.offersPrize ? kPrize : kNoPrize, popup.args});
    }
    // An order started changes the cash-out pages.
    CheckVisit({UIID::LastStepPanel, kPrize, {"2000", CashTypeName(LanguageCashType()), true}});
    CheckVisit({UIID::PaypalPanel, kPrize});
    CheckVisit({UIID::TaskWithDrawPanel, kPrize});
    CheckWalletPage();
    CheckGuide();

    // Counts up from 0 to the first id without a name, so the ids must follow one another without
    // a gap to be reached. An id without an entry in UIDataTable needs no check.
    for (int id = 0; !EnumName(static_cast<UIID>(id)).empty(); ++id) {
        EXPECT_TRUE(m_Checked.contains(id) || !UIDataTable::Get(id))
            << EnumName(static_cast<UIID>(id)) << " is registered: add it to this test";
    }
    // The lists were seen, each with rows enough to stand apart.
    for (const char* panel : {"TaskPanel", "DailyCheckInPanel", "SkinSelectPanel", "MobDiamondWithdrawPanel",
                              "TaskWithDrawPanel", "TaskDrawOrderPanel"}) {
        // Two rows are the fewest that can overlap; with one, CheckRowsApart compares nothing.
        EXPECT_GE(m_Rows[panel], 2) << panel;
    }
}

TEST_P(ScreensTest, SoAreTheWalletBarTheAdsAndTheToasts) {
    Boot(R"({"AbRewardType": 3, "UseAnyBallCount": 0,
             "CashWithDrawData": {"TaskDay": 0, "AchieveCount": 7, "GettedIndex": 1, "isShowGuide": true}})");
    Do("wait 2");
    CheckScene();
    // The scene is checked again while the rewarded ad is up, and after it once more with the
    // banner.
    Do("tap GamingPanel m_AnyBallBtn\n wait 1\n expect /ad == \"rewarded\"");
    CheckScene();
    Do("ad finish\n tap GamingPanel m_WheelBtn\n wait 2\n expect /banner == true");
    CheckScene();

    for (const TDLanguage* row : TDLanguageTable::dataList()) {
        if (!row->id.starts_with("float_show_msg_")) continue;
        // The 1 stands in for the value that some of these texts take. An open placeholder would
        // fail in CheckText.
        FloatMessage::S()->ShowMsg(TDLanguageTable::GetFormat(row->id, 1));
        Do("wait 0.7");
        Check(EngineUI::FloatMessagePanel, kNoPrize);
    }
}

TEST_P(ScreensTest, TheFormAndTheConfirmationSayThatNothingLeavesThisComputer) {
    Boot();
    const std::string service = CashTypeName(LanguageCashType());
    for (const auto& [id, key] : {std::pair{UIID::RealNamePanel, "RealNamePanel_Privacy"},
                                  std::pair{UIID::GetOrderPanel, "GetOrderPanel_Record"}}) {
        UIMgr::S()->OpenPanel(id, {"2000", service});
        Do("wait 1");
        const std::string line = TDLanguageTable::Get(key);
        bool isShown = false;
        UIMgr::S()->FindPanel(id)->node().ForEachNode([&](Node& node) {
            const auto* text = node.GetComponent<Text>();
            // One visible text that equals the whole line is enough, and later nodes cannot undo
            // the finding.
            isShown |= text && UITools::IsShown(&node) && text->text() == line;
        });
        EXPECT_TRUE(isShown) << key;
        UIMgr::S()->ClosePanelAsUIID(id);
    }
}

TEST_P(ScreensTest, OfPopupsThatOpenTogetherOnlyTheTopOneShows) {
    Boot();
    const auto alphaOf = [](UIID id) { return Target(id, "Frame").GetComponent<CanvasGroup>()->alpha(); };
    UIMgr::S()->OpenPanel(UIID::TaskPanel);
    UIMgr::S()->OpenPanel(UIID::RatePanel);
    Do("wait 1");
    // TaskPanel is still open below, only fully transparent, and comes back when RatePanel closes.
    // The values are compared exactly, so the waits of one second must outlast any fading.
    EXPECT_EQ(alphaOf(UIID::TaskPanel), 0);
    EXPECT_EQ(alphaOf(UIID::RatePanel), 1);
    Do("tap RatePanel m_BtnClose\n wait 1");
    EXPECT_EQ(alphaOf(UIID::TaskPanel), 1);
}

INSTANTIATE_TEST_SUITE_P(, ScreensTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "English" : "Portuguese"; });

}  // namespace
}  // namespace Tallowin::Game
