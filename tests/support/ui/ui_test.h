#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/resources/resources_test.h"
#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"

namespace Testing {

/// The UI root over the built package, with the Portuguese texts loaded and the mask and the toast registered.
class UITest : public ResourcesTest {
protected:
    UITest();
    /// Quits as the application does, so that panels left open run no more hooks.
    ~UITest() override;

    static Dorvi::UIMgr& ui() { return *Dorvi::UIMgr::S(); }

    /// Registers a panel whose template is given as text.
    void AddPanel(Dorvi::UIKey uiID, const std::string& name, std::string_view json, bool singleton = true,
                  int cacheCount = 0);

    /// Opens a panel and runs a frame, in which its hooks run. Throws when there is no such `T` afterwards.
    template <class T = Dorvi::AbstractPanel>
    T& Open(Dorvi::UIKey uiID, Engine::Args args = {}) {
        ui().OpenPanel(uiID, std::move(args));
        RunFrames();
        return Panel<T>(uiID);
    }
    /// Throws when no such `T` is open.
    template <class T = Dorvi::AbstractPanel>
    static T& Panel(Dorvi::UIKey uiID) {
        return *Engine::Ref(ui().FindPanel<T>(uiID));
    }

    /// Whether the panel's open hooks have run and it has not closed since.
    static bool IsOpen(Dorvi::UIKey uiID);
    /// These run frames until so; false when `seconds` pass first.
    bool UntilOpen(Dorvi::UIKey uiID, double seconds = 10);
    bool UntilClosed(Dorvi::UIKey uiID, double seconds = 10);
    /// Bottom to top.
    static std::vector<std::string> PanelNames();

    /// A node of an open panel, by bound field or by path. Throws when there is none.
    static Engine::Node& Target(Dorvi::UIKey uiID, std::string_view target);
    /// The first text on or under the target.
    static std::string TextOf(Dorvi::UIKey uiID, std::string_view target);
    static bool IsShown(Dorvi::UIKey uiID, std::string_view target);
    static bool CanTap(Dorvi::UIKey uiID, std::string_view target);
    /// A real touch. It waits up to a second for an opening animation, and fails the test if the target is still
    /// hidden or covered then.
    void Tap(Dorvi::UIKey uiID, std::string_view target);
    using ResourcesTest::Tap;

    /// The latest toast on the screen; empty when there is none.
    static std::string Toast();
};

}  // namespace Testing
