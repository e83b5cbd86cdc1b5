/*
 * Puts panel components into a running UI and checks them through what a player would see, hear or
 * tap. The fixture opens one host panel around a piece of JSON and hands back the node under test.
 * The tests then act by taps or direct calls, let frames or seconds pass, and read the outcome
 * from nodes, logs or the scene. The last tests go beyond single components to bundle loading,
 * popups, node lookup and canvas scaling.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/language/i18_mgr.h"
#include "resources/language/language_table.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "support/resources/table_text.h"
#include "support/ui/ui_test.h"
#include "ui/panels/abstract_anim_panel.h"
#include "ui/panels/parts/auto_translation.h"
#include "ui/panels/parts/sound_button.h"
#include "ui/tools/orientation_extensions.h"
#include "ui/tools/ui_finder.h"
#include "ui/tools/ui_strategies.h"

namespace Dorvi {
namespace {

class PanelParts : public Testing::UITest {
protected:
    static constexpr int kHost = 1;

    /// Opens a panel with this one node in it.
    Node& Show(const std::string& json) {
        // The JSON is pasted unparsed into the children array, so a caller may pass several
        // siblings separated by commas. Only the first is returned; the others have to be looked
        // up through its parent.
        AddPanel(kHost, "Host", R"({"use": "Panel", "components": {"AbstractPanel": {}}, "children": [)" + json + "]}");
        return Open(kHost).node().child(0);
    }
};

TEST_F(PanelParts, TextsTranslateThemselves) {
    TDLanguageTable::Parse(Testing::TableText("Id,Value", {"water,água Fria", "win,you win {0}"}));
    // The two Capital types differ on a first letter outside ASCII: Capital1st turns "água" into
    // "Água", while Capital1stAny leaves it alone. Both raise the "y" of "you win 5", and both
    // keep the "F" of "Fria".
    const std::array<std::string, 3> cases[] = {{"None", "água Fria", "you win 5"},
                                                {"ToUpper", "ÁGUA FRIA", "YOU WIN 5"},
                                                {"ToLower", "água fria", "you win 5"},
                                                {"Capital1st", "Água Fria", "You win 5"},
                                                {"Capital1stAny", "água Fria", "You win 5"}};
    for (const auto& [type, water, win] : cases) {
        Node& label = Build(R"({"components": {"Text": {}, "AutoTranslation": {"m_Key": "water", "m_Type": ")" + type +
                            R"("}}})");
        EXPECT_EQ(label.GetComponent<Text>()->text(), water);
        // The 5 takes the place of {0} in "you win {0}" before the case rule is checked again.
        label.GetComponent<AutoTranslation>()->SetKeyValue("win", {5});
        EXPECT_EQ(label.GetComponent<Text>()->text(), win);
    }

    Node& label = Show(R"({"name": "Label", "components": {"Text": {}, "AutoTranslation": {"m_Key": "water"}}})");
    TDLanguageTable::Parse(Testing::TableText("Id,Value", {"water,cold water"}));
    // The label's key is unchanged and the component is not touched; retranslating everything has
    // to be enough to bring in the newly parsed text.
    I18Mgr::S()->reTranslateAll();
    EXPECT_EQ(label.GetComponent<Text>()->text(), "cold water");
}

TEST_F(PanelParts, AButtonSoundsOnlyWhenItIsClickedAndAllowedTo) {
    SoundButton::SetDefaultClickSound("ButtonSou");
    auto& button = *Show(R"({"use": "GreenButton"})").GetComponent<SoundButton>();
    const auto sounds = [&] {
        Tap(button.node());
        // A source playing anywhere in the scene counts as heard, not just one that belongs to the
        // button.
        const bool heard = RunUntil(
            [] { return std::ranges::any_of(Scene::FindComponents<AudioSource>(), &AudioSource::isPlaying); }, 0.5);
        // The extra second lets the sound die away, as a clip still playing would make the next
        // call report a sound it did not cause.
        RunSeconds(1);
        return heard;
    };
    EXPECT_TRUE(sounds());
    button.SetInteractable(false);
    EXPECT_FALSE(sounds());
    // The button is made interactable again so that the last silence can come only from the global
    // switch.
    button.SetInteractable(true);
    SoundButton::SetEnableSoundButton(false);
    EXPECT_FALSE(sounds());
}

TEST_F(PanelParts, AToggleShowsOneOfTwoNodes) {
    // The second one's decoration lies apart from its toggle, which the template names.
    Node& toggle = Show(R"({"name": "Switch", "position": [-200, 0], "size": [100, 100],
        "children": [{"name": "On"}, {"name": "Off"}],
        "components": {"Toggle": {}, "ToggleExtend": {"m_EnableStateRoot": "On", "m_DisableStateRoot": "Off"}}},
        {"name": "Far", "position": [200, 0], "size": [100, 100], "components": {"Toggle": {}}},
        {"name": "Holder", "children": [{"name": "FarOn"}, {"name": "FarOff"}], "components": {"ToggleExtend":
            {"m_Toggle": "../Far", "m_EnableStateRoot": "FarOn", "m_DisableStateRoot": "FarOff"}}})");
    Node& far = *toggle.parent()->Find("Far");
    // Both toggles start off and are tapped once a round, so the rounds see off, on and off again.
    // That covers a switch in both directions.
    for (const bool on : {false, true, false}) {
        EXPECT_EQ(IsShown(kHost, "On"), on);
        EXPECT_EQ(IsShown(kHost, "Off"), !on);
        EXPECT_EQ(IsShown(kHost, "FarOn"), on);
        EXPECT_EQ(IsShown(kHost, "FarOff"), !on);
        Tap(toggle);
        Tap(far);
    }
}

class Sliding final : public AbstractAnimPanel {
protected:
    void OnPanelHideComplete() override {
        // The base class finishes its own work first, while the panel is still open.
        AbstractAnimPanel::OnPanelHideComplete();
        CloseSelfPanel();
    }
};

TEST_F(PanelParts, AnAnimatedPanelShowsAndHidesByName) {
    // The template names Sliding as a component, so the type is registered before the panel is
    // opened.
    ComponentRegistry::Add<Sliding>();
    AddPanel(kHost, "Drawer", R"({"use": "Panel", "components": {"Sliding": {}, "UIElement": {}}, "children": [
        {"use": "GreenButton", "name": "Extra", "components": {"UIElement": {}}}]})");
    auto& panel = Open<Sliding>(kHost);
    RunSeconds(1);
    EXPECT_EQ(m_Log.Count("Drawer end in"), 1);
    EXPECT_FALSE(CanTap(kHost, "Extra"));

    std::string finished;
    // A second round shows that a callback runs for its own call only: if the first one were kept,
    // "a" would turn up again after the first dash.
    for (const char* round : {"a", "b"}) {
        panel.ShowSubElements("Extra", [&finished, round] { finished += round; });
        RunSeconds(1);
        EXPECT_TRUE(CanTap(kHost, "Extra"));
        panel.HideSubElements("Extra", [&] { finished += "-"; });
        RunSeconds(1);
    }
    EXPECT_EQ(finished, "a-b-");

    panel.HideSelfWithAnim();
    // Hiding only starts the animation here. The panel closes itself later, from
    // OnPanelHideComplete, which is why it is still open at this point.
    EXPECT_TRUE(IsOpen(kHost));
    EXPECT_TRUE(UntilClosed(kHost, 1));
}

TEST_F(PanelParts, TheLoaderStrategyLoadsAWholeBundleEitherWay) {
    const std::string bundle = AssetDataTable::S()->ResolveBundleName("ExitPanel");
    for (const bool isAsync : {false, true}) {
        const Ref<ResLoader> loader = ResLoader::Allocate("Whole", UILoaderStrategy::S());
        loader->Add2Load(bundle);
        isAsync ? loader->LoadAsync() : loader->LoadSync();
        // The synchronous round does not need these frames; they give the asynchronous one time to
        // finish.
        RunFrames(10);
        EXPECT_TRUE(loader->IsAllResLoadSuccess());
        EXPECT_TRUE(ResMgr::S()->GetAsset<Template>("ExitPanel"));
        // The loader is handed back and a frame passes before the second round loads the same
        // bundle.
        loader->Recycle2Cache();
        RunFrames();
    }
}

TEST_F(PanelParts, APopupGivesWayOnlyToOneThatIsShown) {
    constexpr int kLower = 41, kUpper = 42;
    for (const int id : {kLower, kUpper}) {
        AddPanel(id, "Popup" + std::to_string(id), R"({"use": "Popup", "components": {"AbstractPanel": {}}})");
        Open(id);
    }
    const CanvasGroup& lower = *Target(kLower, "Frame").GetComponent<CanvasGroup>();
    RunSeconds(1);
    EXPECT_EQ(lower.alpha(), 0);
    // The upper popup is hidden, not closed, and that alone must bring the lower one back from
    // alpha 0 to 1.
    Panel(kUpper).HideSelfPanel();
    RunSeconds(1);
    EXPECT_EQ(lower.alpha(), 1);
}

TEST_F(PanelParts, TheFinderComplainsOfMissingNodesOnly) {
    Node& button = Show(R"({"use": "GreenButton"})");
    EXPECT_NE(UIFinder::FindInChild<Text>(button.parent(), "GreenButton", "Label"), nullptr);
    // The Label node exists but holds no Button, so the answer is null without an error. Both
    // errors expected below name the node that is missing.
    EXPECT_EQ(UIFinder::Find<Button>(&button, "Label"), nullptr);
    ExpectError("Error Not Find Obj:Gone");
    ExpectError("Error Not Find:Gone");
    EXPECT_EQ(UIFinder::FindInChildChildren<Text>(&button, "Gone"), nullptr);
}

TEST_F(PanelParts, AnOrientationScalesTheCanvasToItsReference) {
    const Node& root = ui().uiRoot()->panelRoot();
    EXPECT_EQ(root.size(), (Vec2{720, 1280}));
    CustomExtensions::SetGameOrientatio(false);
    EXPECT_NEAR(root.size().x, 1334, 0.01);
    // The canvas is now 1334 units wide over 7.2 world units, so one unit measures about 0.0054.
    EXPECT_NEAR(root.worldBounds().width, 7.2, 0.01);
}

}  // namespace
}  // namespace Dorvi
