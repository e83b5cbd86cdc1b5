#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "support/ui/ui_test.h"

namespace Dorvi {

/// Writes its hooks down, and runs whatever a test has planted in one of them.
class SpyPanel final : public AbstractPanel {
public:
    /// Entries read "A.open", and "A.args:x" for a first argument "x".
    static inline std::vector<std::string> calls;
    /// By the entry that sets it off; each runs once.
    static inline std::map<std::string, Callback<void(SpyPanel&)>> planted;

    BackKeyCodeResult backAnswer = BackKeyCodeResult::NONE;

    void OnBecomeHide() override { Note("hide"); }
    void OnBecomeVisible() override { Note("show"); }
    void OnTransitionFinish(bool) override { Note("arrived"); }
    BackKeyCodeResult OnBackKeyDown() override {
        Note("back");
        return backAnswer;
    }

protected:
    void OnUIInit() override {
        node().GetComponentInChildren<Button>()->onClick.Add(this, [this] { Note("click"); });
        Note("init");
    }
    void OnOpen() override { Note("open"); }
    void OnPanelOpen(const Args& args) override { Note(args.empty() ? "args" : "args:" + args[0].ToString()); }
    void OnParamUpdate() override { Note("update"); }
    void OnClose() override { Note("close"); }
    void BeforDestroy() override {
        AbstractPanel::BeforDestroy();
        Note("destroy");
    }

private:
    void Note(const std::string& hook) {
        const std::string entry = calls.emplace_back(uiName() + "." + hook);
        if (auto plant = planted.extract(entry)) plant.mapped()(*this);
    }
};

/// Spy panels with one button in the middle of the screen. `Cached` has a cache of one; so has `Many`, which is no
/// singleton.
class SpyPanelTest : public Testing::UITest {
protected:
    enum Id { A = 1, B, C, Cached, Many, Extra };

    static constexpr std::string_view kSpyTemplate = R"({"use": "Panel", "components": {"SpyPanel": {}}, "children": [
        {"name": "Button", "size": [200, 100], "components": {"Button": {}}}]})";

    SpyPanelTest() {
        ComponentRegistry::Add<SpyPanel>();
        AddPanel(A, "A", kSpyTemplate);
        AddPanel(B, "B", kSpyTemplate);
        AddPanel(C, "C", kSpyTemplate);
        AddPanel(Cached, "Cached", kSpyTemplate, true, 1);
        AddPanel(Many, "Many", kSpyTemplate, false, 1);
    }

    /// The calls since this was last asked.
    static std::vector<std::string> Calls() { return std::exchange(SpyPanel::calls, {}); }
    static void Plant(const std::string& entry, Callback<void(SpyPanel&)> action) { SpyPanel::planted[entry] = action; }
};

}  // namespace Dorvi
