/*
 * Follows panels from their registration to their hooks, their place on the screen and the calls
 * that outside listeners get. `OpenPanel` only starts an opening, so the tests run frames before
 * they read the log, while the `Open` helper is used where the panel is needed at once. The log
 * holds the hook calls in order and is emptied by each `Calls()`, so a bare call of it drops what
 * came before the step under test. Planted actions run inside a named hook, once, and let a test
 * act in the middle of the manager's work.
 */
#include "engine/ui/canvas.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "spy_panel.h"

namespace Dorvi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PanelOpening = SpyPanelTest;

TEST_F(PanelOpening, RegistryNamesTemplatesByMode) {
    UIDataTable::AddPanelData(20, nullptr, "Shop/Shop");
    // In bundle mode the template goes by the last part of its path alone, so "Shop/Shop" becomes
    // "Shop".
    EXPECT_EQ(UIDataTable::Get(20)->fullPath(), "Shop");

    UIDataTable::SetABMode(false);
    // Outside that mode the whole path takes the place of `{0}`.
    PageData::PREFIX_PATH = "Resources/UI/{0}";
    UIDataTable::AddPageData(21, nullptr, "Other/Shop");
    EXPECT_EQ(UIDataTable::Get(21)->fullPath(), "Resources/UI/Other/Shop");
    EXPECT_EQ(UIDataTable::Get(21)->cacheCount(), -1);
    // Both registered paths end in "Shop", but the name still leads to the panel and not to the
    // page.
    EXPECT_EQ(UIDataTable::PanelName2UIID("Shop"), 20);

    ExpectWarning("Already Add UIData:20");
    // An id that is taken keeps its first entry: the second is refused with a warning, so its name
    // is unknown and gives -1.
    UIDataTable::AddPanelData(20, nullptr, "Late");
    EXPECT_EQ(UIDataTable::PanelName2UIID("Late"), -1);
}

TEST_F(PanelOpening, TheManagerStandsWithTheOtherTools) {
    EXPECT_EQ(ui().node().path(), "[Tools]/UIMgr");
}

TEST_F(PanelOpening, HooksRunInOrderAndAgainForNewArguments) {
    const PanelListener listener = [](AbstractPanel* panel) { SpyPanel::calls.push_back("got " + panel->uiName()); };
    ui().OpenPanel(A, listener, {"x"});
    // Nothing runs inside `OpenPanel` itself; the hooks come with the frames, and the listener is
    // told after the first update.
    EXPECT_THAT(Calls(), IsEmpty());
    RunFrames(2);
    EXPECT_THAT(Calls(), ElementsAre("A.init", "A.show", "A.open", "A.args:x", "A.update", "got A"));

    Open(B);
    Calls();
    // `A` is already open, so the listener is answered first and only the arguments hook and an
    // update follow, with no second init, show or open. `B` was opened in between so that the list
    // can show `A` moving back to the top.
    ui().OpenPanel(A, listener, {"y"});
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("got A", "A.args:y", "A.update"));
    EXPECT_THAT(PanelNames(), ElementsAre("B", "A"));
}

TEST_F(PanelOpening, BandsDecideWhoIsDrawnAndTouched) {
    AddPanel(Extra, "Layered", R"({"use": "Panel", "components": {"AbstractPanel": {}}, "children": [
        {"name": "Over", "active": false, "components": {"Canvas": {}}},
        {"name": "Glow", "components": {"SpriteRenderer": {}, "SortingOrderObserver":
            {"m_Renderer": ".", "m_TargetCanvas": "../Over", "m_OrderOffset": 3}}}]})");
    // The top panel is opened first and the bottom ones last, so the result must come from the
    // bands and not from the order of the calls. Within the bottom band the later `B` still lies
    // above `C`.
    ui().OpenTopPanel(A);
    ui().OpenPanel(Extra);
    ui().OpenBottomPanel(C);
    ui().OpenBottomPanel(B);
    RunFrames(2);

    EXPECT_THAT(PanelNames(), ElementsAre("C", "B", "Layered", "A"));
    std::vector<int> orders;
    for (const Renderer* renderer : ui().uiRoot()->panelRoot().GetComponentsInChildren<Renderer>(true)) {
        orders.push_back(renderer->sortingOrder());
    }
    // In steps of 10 from the bottom: `C` 0, `B` 10, "Layered" 20, its canvas "Over" 30 and `A`
    // 40. "Glow" takes its target canvas plus its offset, 30 + 3 = 33. "Over" is switched off and
    // still gets its order.
    EXPECT_THAT(orders, ElementsAre(0, 10, 20, 30, 33, 40));
    EXPECT_EQ(ui().FindTopPanel(), A);
    // With `false` the listed ids are skipped, so the next panel below `A` is found; with `true`
    // only the listed ids count, and as `Many` is not open the answer is -1.
    EXPECT_EQ(ui().FindTopPanel(std::array{int{A}}, false), Extra);
    EXPECT_EQ(ui().FindTopPanel(std::array{int{Many}}, true), -1);
    EXPECT_TRUE(ui().HasTopPanelInPanel(Extra));
    EXPECT_FALSE(ui().HasTopPanelInPanel(Extra, {A}));

    Calls();
    // The button of `A` covers the same spot, so the tap aimed at `B` must reach `A` alone.
    Tap(Target(B, "Button"));
    EXPECT_THAT(Calls(), ElementsAre("A.click"));
}

TEST_F(PanelOpening, TheGamesMainAndWorldPanelsCoverNoOther) {
    // Here `C` and `Cached` have the ids of the game's main and world panels.
    ui().OpenPanel(B);
    ui().OpenTopPanel(C);
    ui().OpenTopPanel(Cached);
    RunFrames(2);
    ASSERT_THAT(PanelNames(), ElementsAre("B", "C", "Cached"));
    EXPECT_FALSE(ui().HasTopPanelInPanel(B));

    // An ordinary panel in the same band does count, which shows that the answer above came from
    // the two ids and not from the band.
    ui().OpenTopPanel(A);
    RunFrames(2);
    EXPECT_TRUE(ui().HasTopPanelInPanel(B));
}

TEST_F(PanelOpening, StackedPopupsShareOneMask) {
    Plant("B.args", [](SpyPanel& panel) { panel.OpenMaskBelow(); });
    Plant("C.args", [](SpyPanel& panel) { panel.OpenMaskBelow(); });
    Open(A);
    // The buttons are moved apart so that none covers another; whether one can be tapped then
    // depends on the mask alone.
    Target(A, "Button").SetAnchoredPosition({0, 400});
    Open(B);
    Target(B, "Button").SetAnchoredPosition({0, 200});
    EXPECT_THAT(PanelNames(), ElementsAre("A", "MaskPanel", "B"));
    EXPECT_FALSE(CanTap(A, "Button"));
    Open(C);
    // There is still one mask, which has moved up from below `B` to below `C` and so covers `B` as
    // well.
    EXPECT_THAT(PanelNames(), ElementsAre("A", "B", "MaskPanel", "C"));
    EXPECT_FALSE(CanTap(B, "Button"));

    for (const Id popup : {C, B}) {
        Plant(Panel(popup).uiName() + ".click", [](SpyPanel& panel) { panel.CloseSelfPanel(); });
        Tap(popup, "Button");
        EXPECT_FALSE(IsOpen(popup));
        // When `C` closes, the mask goes back below `B`, so `A` stays covered; only when `B`
        // closes too can `A` be tapped.
        EXPECT_EQ(CanTap(A, "Button"), popup == B);
    }
    EXPECT_THAT(PanelNames(), ElementsAre("A"));
}

TEST_F(PanelOpening, HideMasksParkAndFreezeWhatIsBelow) {
    AbstractPanel& below = Open(A);
    AbstractPanel& cover = Open(B);
    // With this button off, `B` has nothing of its own over the button of `A`, so the checks below
    // see the hide mask alone.
    Target(B, "Button").SetActive(false);
    Calls();

    cover.SetHideMask(PanelHideMask::Hide);
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("A.hide"));
    // A hidden panel is not switched off but moved far out of view, and has to return to the
    // origin when it is shown.
    EXPECT_EQ(below.node().localPosition(), Vec3(5000, 6000));
    EXPECT_FALSE(IsShown(A, "Button"));

    // A panel that is covered from the start waits for its hooks.
    ui().OpenBottomPanel(C);
    RunFrames(2);
    EXPECT_THAT(Calls(), IsEmpty());

    // This mask lets the panels below be seen but not touched, so `A` is shown again and `C` at
    // last gets its whole row of opening hooks.
    cover.SetHideMask(PanelHideMask::UnInteractive);
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("A.show", "C.init", "C.show", "C.open", "C.args", "C.update"));
    EXPECT_EQ(below.node().localPosition(), Vec3());
    EXPECT_FALSE(CanTap(A, "Button"));

    // A cover that is itself hidden no longer masks what lies below it.
    cover.HideSelfPanel();
    RunFrames();
    EXPECT_TRUE(CanTap(A, "Button"));
    // The manager's own mask works from above the stack, so it covers the highest visible panel
    // too.
    ui().SetTopPanelHideMask(PanelHideMask::UnInteractive);
    RunFrames();
    EXPECT_FALSE(CanTap(A, "Button"));
}

TEST_F(PanelOpening, AFailedOpeningLeavesNothingBehind) {
    m_Log.Allow("Missing");
    UIDataTable::AddPanelData(20, nullptr, "Missing");
    UIDataTable::AddPanelData(21, nullptr, "ButtonSou");
    AddPanel(22, "Bare", R"({"use": "Panel"})");
    const int loaders = ResLoader::activeResLoaderCount();

    // Four ways to fail: no asset at the path, an asset that cannot be used as a prefab, a prefab
    // without a panel component, and an id that was never registered.
    const std::pair<int, std::string> cases[] = {{20, "Failed to Load UI Prefab:20 Path:Missing"},
                                                 {21, "Failed to Load UI Prefab:21"},
                                                 {22, "Not Find Panel Class In Prefab For Panel:22"},
                                                 {23, "Not Find UIData for UIID:23"}};
    for (const auto& [id, error] : cases) {
        ExpectError(error);
        // Each opening is tried twice, as a failed one must not block or change the next: the
        // error is logged both times and the listener is never called.
        for (int i = 0; i < 2; ++i) ui().OpenPanel(id, [](AbstractPanel*) { ADD_FAILURE(); }, {});
        RunFrames();
        EXPECT_EQ(m_Log.Count(error), 2);
    }
    EXPECT_EQ(ui().FindTopPanel(), -1);
    EXPECT_EQ(ui().uiRoot()->panelRoot().childCount(), 0);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    // The eight failed openings must have used up no sorting order, or the next one would be
    // higher than 20.
    EXPECT_EQ(ui().uiRoot()->RequireNextPanelSortingOrder(PanelType::Auto), 20);
}

// Names further resources to load with a panel, taken from the opening's arguments; it needs a
// string as the first one.
struct WithExtras {
    static std::vector<std::string> PrepareDynamicResource(const Args& args) { return {args[0].As<std::string>()}; }
};

TEST_F(PanelOpening, ARegisteredClassIsCheckedAndNamesItsExtras) {
    // The template "A" holds a spy panel, not this class, so the check reports the difference. The
    // extra named by the registered class is loaded all the same.
    UIDataTable::AddPanelData(Extra, PanelClass::Of<WithExtras>(), "A");
    ExpectError("differs from the registered one:A");
    Open(Extra, {"ButtonSou"});
    EXPECT_NE(ResMgr::S()->GetRes("ButtonSou", false), nullptr);
}

TEST_F(PanelOpening, BadHooksDoNotStopTheManager) {
    ExpectException("broken");
    // The exception must stay inside this one hook: the arguments hook, which comes after it,
    // still runs.
    Plant("A.open", [](SpyPanel&) { throw std::runtime_error("broken"); });
    Open(A);
    EXPECT_THAT(Calls(), Contains("A.args"));

    // This panel asks to be opened again at every word it hears.
    Lifetime loop;
    ui().OpenPanel(B);
    ui().uiEventSystem()->Register(Panel(B).panelID(), {&loop, [](int, const Args&) { ui().OpenPanel(B); }});
    RunFrames(2);
    // Ending the lifetime takes the handler away. After two frames to run out what was already
    // asked for, a further frame must log nothing, or the openings would still be feeding
    // themselves.
    loop.End();
    RunFrames(2);
    Calls();
    RunFrames();
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(PanelOpening, PagesOpenAndCloseWithTheirPanel) {
    AddAsset("Tab.template.json", kSpyTemplate);
    UIDataTable::AddPageData(Extra, nullptr, "Tab");
    AbstractPanel& panel = Open(Cached);
    Calls();

    std::vector<AbstractPage*> pages;
    // Attaching the same page twice gives one page, with one init and one open, but both callbacks
    // are called with it.
    for (int i = 0; i < 2; ++i) panel.AttachPage(Extra, &panel.node(), [&](AbstractPage* p) { pages.push_back(p); });
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("Tab.init", "Tab.open"));
    EXPECT_THAT(pages, ElementsAre(panel.GetPage(Extra), panel.GetPage(Extra)));
    EXPECT_EQ(panel.maxSortingOrder(), 20);

    // A page whose template is not there attaches nothing, and says so.
    constexpr int kMissing = Extra + 1;
    UIDataTable::AddPageData(kMissing, nullptr, "NoSuchTab");
    ExpectError("Not Find ResCreate For Res:NoSuchTab");
    ExpectError("Failed to Attach Page!");
    panel.AttachPage(kMissing, &panel.node(), [](AbstractPage*) {});
    RunFrames();
    EXPECT_EQ(panel.GetPage(kMissing), nullptr);

    ExpectWarning("Not Find Sprite:no_such");
    EXPECT_EQ(pages[0]->FindSprite("no_such"), nullptr);
    // The single lookup above logs its warning twice, so the expected count is 2.
    EXPECT_EQ(m_Log.Count("Not Find Sprite:no_such"), 2);
    EXPECT_NE(pages[0]->FindSprite("icon_cash", true), nullptr);

    // A page that closes itself closes the panel it belongs to. The panel is cached and keeps its
    // page, so the pointers in `pages` stay valid and the page opens again with the panel.
    Plant("Tab.click", [](SpyPanel& page) { page.CloseSelfPanel(); });
    Tap(Vec2{360, 640});
    EXPECT_THAT(Calls(), ElementsAre("Tab.click", "Cached.close", "Tab.close", "Cached.hide"));
    Open(Cached);
    EXPECT_TRUE(pages[0]->hasOpen());
}

TEST_F(PanelOpening, APageAttachedUnderANodeThatIsOffOpensWithItsOpenPanel) {
    AddAsset("Tab.template.json", kSpyTemplate);
    UIDataTable::AddPageData(Extra, nullptr, "Tab");
    AbstractPanel& panel = Open(Cached);
    // A component under a node that is off does not wake by itself, so the page must be opened by
    // its panel and not by its own activation.
    Node& off = Build(R"({"active": false})", &panel.node());
    panel.AttachPage(Extra, &off, [](AbstractPage*) {});
    RunFrames();
    ASSERT_NE(panel.GetPage(Extra), nullptr);
    EXPECT_TRUE(panel.GetPage(Extra)->hasOpen());
}

TEST_F(PanelOpening, FieldsWrittenFromOutsideTakeEffect) {
    Open(A);
    AbstractPanel& top = Open(B);
    RunFrames();
    // The log is emptied first, so each check sees the effects of its own write. `ReadJson` fills
    // in the fields, and `OnFieldsChanged` then tells the panel of them.
    const auto write = [&](std::string_view json) {
        Calls();
        Fields::Of(top).ReadJson(json);
        top.OnFieldsChanged();
        RunFrames();
    };
    write(R"({"m_HideMask": "Hide"})");
    EXPECT_THAT(Calls(), ElementsAre("A.hide"));
    // The flag hides `B`, and with it goes the mask that `B` was given above, so `A` comes back
    // without a further write.
    write(R"({"m_CustomVisibleFlag": false})");
    EXPECT_THAT(Calls(), ElementsAre("B.hide", "A.show"));
}

TEST_F(PanelOpening, TheLoggerHearsOnlyOfPanelsThatAskForItAndAfterTheirHooks) {
    struct Logger : Object, IPanelEventLogger {
        void LogPanelOpen(const std::string& name, PanelEventLogType) override {
            // The logger writes into the same log as the hooks, which puts its marks in order with
            // theirs.
            SpyPanel::calls.push_back("+" + name);
        }
        void LogPanelClose(const std::string& name, PanelEventLogType) override {
            SpyPanel::calls.push_back("-" + name);
        }
    } logger;
    ui().SetPanelEventLogger(&logger);
    AddPanel(Extra, "Told", R"({"use": "A", "components": {"SpyPanel": {"m_PanelEventLogType": "Repeat"}}})");
    const auto history = [this](Id id) {
        ui().OpenPanel(id);
        RunFrames();
        ui().OpenPanel(id);
        RunFrames();
        ui().ClosePanelAsUIID(id);
        std::vector<std::string> calls = Calls();
        // Keeps the logger's marks and the open and close hooks and drops the rest.
        std::erase_if(calls, [](const std::string& call) {
            return call[0] != '+' && call[0] != '-' && !call.ends_with(".open") && !call.ends_with(".close");
        });
        return calls;
    };
    EXPECT_THAT(history(A), ElementsAre("A.open", "A.close"));
    // `history` opens the panel twice but there is one "+Told": asking again for a panel that is
    // open logs no new opening.
    EXPECT_THAT(history(Extra), ElementsAre("Told.open", "+Told", "Told.close", "-Told"));

    // The hook closes the panel before the logger has heard of it, yet the opening must still be
    // logged before the close. The action fires once, so the second `OpenPanel` makes a normal
    // opening, which gives the second half of the list.
    Plant("Told.open", [](SpyPanel& panel) { panel.CloseSelfPanel(); });
    EXPECT_THAT(history(Extra), ElementsAre("Told.open", "+Told", "Told.close", "-Told",  // Closed by its hook.
                                            "Told.open", "+Told", "Told.close", "-Told"));
}

}  // namespace
}  // namespace Dorvi
