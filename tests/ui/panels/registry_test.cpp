/*
 * Checks how the panel table derives names, paths and cache counts, and how the UI root deals out
 * sorting orders and free positions. The table is static, so the first test sets the bundle mode
 * before adding each entry and clears the prefix at its end. The second test is one long sequence
 * in which each expected number depends on what was taken and given back before it.
 */
#include "support/ui/ui_test.h"
#include "ui/panels/ui_root.h"

namespace Dorvi {
namespace {

using PanelRegistry = Testing::UITest;

TEST_F(PanelRegistry, NamesAreCutToTheirLastPieceInBundlesAndPrefixedElsewhere) {
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    struct Case {
        int uiID;
        const char* given;
        bool isInBundle;
        const char* name;
        const char* shortName;
        const char* fullPath;
    };
    const Case cases[] = {
        {50, "GamingPanel/GamingPanel", true, "GamingPanel", "GamingPanel", "GamingPanel"},
        {51, "GamingPanel/GamingPanel", false, "GamingPanel/GamingPanel", "GamingPanel",
         "Resources/UI/Panels/GamingPanel/GamingPanel"},
        {52, "Loose", false, "Loose", "Loose", "Resources/UI/Panels/Loose"},
        {53, "/Rooted", false, "/Rooted", "Rooted", "Resources/UI/Panels//Rooted"},
    };
    for (const Case& c : cases) {
        UIDataTable::SetABMode(c.isInBundle);
        UIDataTable::AddPanelData(c.uiID, nullptr, c.given);
        const UIData& data = *UIDataTable::Get(c.uiID);
        EXPECT_EQ(data.name(), c.name);
        EXPECT_EQ(data.shortName(), c.shortName);
        EXPECT_EQ(data.fullPath(), c.fullPath);
    }
    EXPECT_EQ(UIDataTable::PanelName2UIID("Loose"), 52);
    // The name of 53 is "/Rooted", so finding it without the slash shows that the lookup goes by
    // the short name.
    EXPECT_EQ(UIDataTable::PanelName2UIID("Rooted"), 53);

    UIDataTable::AddPanelData(54, nullptr, "Kept", true, 1);
    for (int raise = 0; raise < 2; ++raise) ui().ShortCachePanel(54);
    // The cache count starts at 1 and each of the two calls adds one.
    EXPECT_EQ(UIDataTable::Get(54)->cacheCount(), 3);
    PanelData::PREFIX_PATH.clear();
}

TEST_F(PanelRegistry, ABandStepsBackOnlyWhenItsLatestIndexIsGivenBack) {
    UIRoot& root = *ui().uiRoot();
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Bottom), 0);
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Auto), 20);
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Top), 10000010);
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Auto), 30);
    root.ReleasePanelSortingOrder(20);
    // 30 was the latest index when 20 came back, so the band moves on to 40 and leaves 20 unused.
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Auto), 40);
    root.ReleasePanelSortingOrder(40);
    root.ReleasePanelSortingOrder(10000010);
    // 40 was the latest when it was released, so it is dealt out again.
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Auto), 40);
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Top), 10000010);
    // Bottom answers 0 a second time although its first 0 was not released.
    EXPECT_EQ(root.RequireNextPanelSortingOrder(PanelType::Bottom), 0);

    EXPECT_EQ(root.RequireNextFreePos().y, 6000);
    EXPECT_EQ(root.RequireNextFreePos().y, 7000);
    root.ReleaseFreePos({5000, 6000, 0});
    EXPECT_EQ(root.RequireNextFreePos().y, 8000);
    // Giving positions back from the newest down makes each the latest in its turn, so the count
    // returns to 6000.
    for (const float y : {8000.f, 7000.f, 6000.f}) root.ReleaseFreePos({5000, y, 0});
    EXPECT_EQ(root.RequireNextFreePos(), (Vec3{5000, 6000, 0}));
}

}  // namespace
}  // namespace Dorvi
