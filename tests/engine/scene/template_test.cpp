/*
 * Builds node trees from JSON templates and checks the result, its copies and the errors for bad
 * input. A test component lists its fields in Bind, and these names serve as the JSON keys and for
 * lookup through Fields. The fixture registers that component and adds a base template before a
 * test builds anything, since the templates refer to both by name.
 */
#include "engine/scene/fields.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

struct Gadget : Component {
    struct Slot {
        // A nested struct has a Bind of its own, which makes "slots", "0", "target" a path that
        // can be followed.
        void Bind(Fields& fields) { fields("target", target); }
        Ref<Node> target;
    };

    void Bind(Fields& fields) override {
        fields("speed", speed)("tint", tint)("partner", partner)("slots", slots)("spawn", spawn);
    }

    float speed = 1;
    Color tint;
    Ref<Gadget> partner;
    std::vector<Slot> slots;
    std::shared_ptr<Template> spawn;
};

class TemplateTest : public Testing::EngineTest {
protected:
    TemplateTest() {
        ComponentRegistry::Add<Gadget>();
        AddAsset("Base.template.json", R"({
            "components": {"Gadget": {"speed": 2, "tint": "#ff0000", "partner": "Knob"}},
            "children": [{"name": "Frame", "children": [{"name": "Knob", "components": {"Gadget": {}}}]}]})");
    }
};

TEST_F(TemplateTest, UsesOverridesAndRemapsReferencesInEveryCopy) {
    Node& first = Build(R"({
        "use": "Base", "layer": 5,
        "components": {"Gadget": {"speed": 3, "slots": [{"target": "Extra"}]}},
        "override": {"Frame": {"size": [100, 50], "children": [
            {"name": "Extra", "use": "Base", "anchor": "stretch", "margin": 5, "components": {"Gadget": null}}]}}})");
    Node& outsider = Node::Create("Outsider");
    // A reference to a node outside the tree has no counterpart in a copy, so it must be kept as
    // it is, while those to inner nodes move to the copy's own.
    first.GetComponent<Gadget>()->slots.push_back({outsider});
    Node& second = first.Instantiate();

    Gadget& gadget = *second.GetComponent<Gadget>();
    Node& extra = *second.Find("Frame/Extra");
    EXPECT_EQ(gadget.speed, 3);
    EXPECT_EQ(gadget.tint, (Color{1, 0, 0}));
    EXPECT_EQ(&gadget.partner->node(), second.Find("Frame/Knob"));
    EXPECT_EQ(Fields::Of(gadget).Find("slots").Member("0").Member("target").node(), &extra);
    EXPECT_EQ(gadget.slots.at(1).target.Get(), &outsider);
    // The frame of 100 by 50 less a margin of 5 on each side.
    EXPECT_EQ(extra.size(), (Vec2{90, 40}));
    EXPECT_EQ(extra.Find("Frame/Knob")->layer(), 5);
    EXPECT_EQ(extra.GetComponent<Gadget>(), nullptr);
}

TEST_F(TemplateTest, ABadTemplateNamesItsFileAndNodeAndLeavesNothingBehind) {
    const size_t nodesBefore = Scene::nodeCount();
    // Each fault is pasted into the child "Odd". The "Knob" cases differ in how they search: a
    // reference looks through the descendants and finds two, an override key finds none.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Nothing": {}})", "unknown class \"Nothing\""},
        {R"("components": {"Gadget": {"sped": 1}})", "unknown field \"sped\""},
        {R"("components": {"Gadget": {"speed": "fast"}})", "expected a number"},
        {R"("components": {"Gadget": {"partner": "Nobody"}})", "no node \"Nobody\""},
        {R"("components": {"Gadget": {"partner": ".."}})", "has no Gadget"},
        {R"("components": {"Gadget": {"spawn": "Missing"}})", "no Template named \"Missing\""},
        {R"("children": [{"use": "Base"}, {"use": "Base"}], "override": {"Knob": {}})", "no node \"Knob\""},
        {R"("children": [{"use": "Base"}, {"use": "Base"}], "components": {"Gadget": {"partner": "Knob"}})",
         "more than one"},
        {R"("postion": [1, 2])", "unknown key \"postion\""},
        {R"("layer": 32)", "no layer 32"},
    };
    for (const auto& [fault, message] : cases) {
        const std::string json = R"({"children": [{"name": "Odd", )" + fault + "}]}";
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                              testing::StartsWith("Fixture.template.json: node \"Fixture/Odd\""),
                                              testing::HasSubstr(message))));
    }
    EXPECT_THROW(Build("{"), std::runtime_error);
    // Nesting this deep must end in an exception rather than use up the stack.
    EXPECT_THROW(Build(std::string(100000, '[')), std::runtime_error);
    // Destroyed nodes may remain until a frame has run, so the count is taken after one.
    RunFrames();
    EXPECT_EQ(Scene::nodeCount(), nodesBefore);
}

}  // namespace
}  // namespace Engine
