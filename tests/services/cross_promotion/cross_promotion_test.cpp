#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "resources/downloads/net_image_view.h"
#include "services/cross_promotion/cross_extension_view.h"
#include "support/resources/table_text.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using CrossPromotionTest = Testing::ServicesTest;
using Testing::LastRecorded;
using Testing::TableText;

TEST_F(CrossPromotionTest, TheListIsMadeOnceAndLeavesThisApplicationOut) {
    SDKConfig::S()->bundleIDAndroid = "me";
    TDAppConfigTable::Parse(TableText("Id,Value", {"me,Universal", "lower,android"}));
    EXPECT_FALSE(TDAppConfigTable::GetRandomExtensionConfig());

    TDAppConfigTable::Parse(TableText("Id,Value", {"me,Universal", "other,Android"}));
    EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 1u);
    TDAppConfigTable::Reset();
    EXPECT_EQ(TDAppConfigTable::GetRandomExtensionConfig().value().identifier, "other");
}

TEST_F(CrossPromotionTest, ACardPicksAnApplicationAndOpensItsAddress) {
    TDAppConfigTable::Parse(TableText(
        "Id,Value",
        {"a,Android", "a.name_en,English", "a.name,Plain", "a.download_android,https://example.org/a",
         "a.desc_pt,Divertido", "a.icon,https://example.org/a.png", "a.preview_image,https://example.org/a-wide.png"}));
    ExpectWarning("Can't find key a.name_pt in TDAppConfig");
    Node& card = Build(R"({"components": {"Text": {}, "Button": {},
        "CrossExtensionView": {"m_AutoShow": true, "m_NameLabel": ".", "m_DownloadButton": ".",
            "m_IconImage": "Icon", "m_PreviewImage": "Preview", "m_DescLabel": "Desc"}},
        "children": [{"name": "Icon", "components": {"NetImageView": {}}},
            {"name": "Preview", "components": {"NetImageView": {}}}, {"name": "Desc", "components": {"Text": {}}}]})");
    card.GetComponent<CrossExtensionView>()->SetIdentifyer("a");
    card.GetComponent<CrossExtensionView>()->SetIdentifyer("unknown");
    EXPECT_EQ(card.GetComponent<Text>()->text(), "Plain");
    EXPECT_EQ(card.Find("Desc")->GetComponent<Text>()->text(), "Divertido");
    EXPECT_EQ(card.Find("Icon")->GetComponent<NetImageView>()->imageUrl(), "https://example.org/a.png");
    EXPECT_EQ(card.Find("Preview")->GetComponent<NetImageView>()->imageUrl(), "https://example.org/a-wide.png");
    EXPECT_EQ(m_Log.Count("Can't find key"), 1);

    card.GetComponent<Button>()->onClick();
    EXPECT_EQ(LastRecorded("share", "open_url"), R"({"url":"https://example.org/a"})");
}

TEST_F(CrossPromotionTest, ThePanelListsTheShippedApplications) {
    LoadTables({TDAppConfigTable::metaData()});
    StartServices();
    UIDataTable::AddPanelData(SDKUI::CrossExtensionPanel, nullptr, "CrossExtensionPanel");
    Open(SDKUI::CrossExtensionPanel);
    RunFrames();
    Tap(*Target(SDKUI::CrossExtensionPanel, "m_ListView")
             .GetComponentsInChildren<Button>()
             .at(1)
             ->node()
             .Find("Label"));
    EXPECT_EQ(LastRecorded("share", "open_url"), R"({"url":"market://details?id=org.example.starhopper"})");
    EXPECT_EQ(Testing::ReportedEvents().back(), "CrossExt:org.example.starhopper");
}

}  // namespace
}  // namespace Dorvi
