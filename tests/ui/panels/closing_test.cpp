/*
 * Closes panels in every way the manager offers, and some it does not, and checks what stays
 * alive, what is logged and what is uncovered. A closed panel is either destroyed by the next
 * frame or kept in a cache for its next opening, and the tests tell these apart by `Ref` handles
 * that turn false once their panel is gone. Further tests follow dependants, which close with
 * their masters, and hooks that close or open panels while the manager is still at work.
 */
#include "resources/loading/res_loader.h"
#include "spy_panel.h"

namespace Dorvi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PanelClosing = SpyPanelTest;

TEST_F(PanelClosing, APanelIsDestroyedOrCached) {
    // Counted before the opening, so that the check after the close shows that the panel gave its
    // loader back.
    const int loaders = ResLoader::activeResLoaderCount();
    const Ref plain = Open(A);
    Calls();
    plain->CloseSelfPanel();
    // A second close of the same panel must do nothing: the log below holds a single "A.close".
    plain->CloseSelfPanel();
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("A.close", "A.destroy"));
    EXPECT_FALSE(plain);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);

    const Ref cached = Open(Cached);
    int heard = 0;
    cached->RegisterEvent(7, [&](int, const Args&) { ++heard; });
    cached->SendEvent(7);
    Calls();
    ui().ClosePanelAsUIID(Cached);
    // Closing drops the handlers of the cached panel, so `heard` stays at 1 although the object
    // lives on.
    cached->SendEvent(7);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(&Open(Cached), cached);
    // The same object comes back, so there is no second "Cached.init"; the other opening hooks run
    // again.
    EXPECT_THAT(Calls(), ElementsAre("Cached.close", "Cached.hide", "Cached.show", "Cached.open", "Cached.args",
                                     "Cached.update"));
    EXPECT_TRUE(CanTap(Cached, "Button"));
}

TEST_F(PanelClosing, TheCacheCountsOpenInstancesAndShortPlaces) {
    const Ref first = Open(Many);
    const Ref second = Open(Many);
    // This closes both instances. There is one cache place, so the first is kept and the second
    // destroyed.
    ui().ClosePanelAsUIID(Many);
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    // Gives `A`, which is otherwise destroyed on closing, a place in the cache until the call
    // below takes it back and destroys the kept panel. The cached `Many` must not be touched by
    // that.
    ui().ShortCachePanel(A);
    const Ref kept = Open(A);
    kept->CloseSelfPanel();
    RunFrames();
    EXPECT_TRUE(kept);
    ui().UnShortCachePanel(A, true);
    RunFrames();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(first);

    Open(B);
    Open(C);
    // The filter picks `B` among the open panels, so `C` stays. The cached `first` goes although
    // the filter does not name it.
    ui().DestroyAllPanel([](int, int uiID) { return uiID == B; });
    RunFrames();
    EXPECT_THAT(PanelNames(), ElementsAre("C"));
    EXPECT_FALSE(first);
}

TEST_F(PanelClosing, ADependantFollowsItsHighestMaster) {
    // Both masters share one `C`, which stands above the higher of them and has that one's
    // arguments.
    Open(A).OpenDependPanel(C, {"a"});
    Open(B).OpenDependPanel(C, {"b"});
    RunFrames();
    EXPECT_THAT(PanelNames(), ElementsAre("A", "B", "C"));
    Panel(C).OpenDependPanel(Many);
    RunFrames();

    Calls();
    ui().ClosePanelAsUIID(B);
    RunFrames();
    // When `B` goes, `C` stays open for `A` and gets `A`'s arguments again, without a close or a
    // new opening.
    EXPECT_THAT(Calls(), ElementsAre("B.close", "C.args:a", "C.update", "B.destroy"));

    ui().ClosePanelAsUIID(A);
    // Closing the last master passes down the whole line: `C` goes with `A`, and `Many` with `C`.
    // `Many` is hidden for the cache; the destruction of the others waits for the next frame.
    EXPECT_THAT(Calls(), ElementsAre("A.close", "C.close", "Many.close", "Many.hide"));
    EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(PanelClosing, ClosingADependantOnlyWithdrawsOneMaster) {
    Open(A).OpenDependPanel(C);
    Open(B).OpenDependPanel(C);
    RunFrames();
    // `C` withdraws from its higher master `B` and stays for `A`, so it moves from above `B` to
    // just above `A`. Only when `A` lets go as well does it close.
    Panel(C).CloseSelfPanel();
    RunFrames();
    EXPECT_THAT(PanelNames(), ElementsAre("A", "C", "B"));
    Panel(A).CloseDependPanel(C);
    EXPECT_THAT(PanelNames(), ElementsAre("A", "B"));
}

TEST_F(PanelClosing, APanelMayCloseItselfInAnyHook) {
    for (const Id id : {A, Cached}) {
        for (const std::string hook : {".init", ".show", ".open", ".args", ".update"}) {
            const std::string entry = UIDataTable::Get(id)->name() + hook;
            SCOPED_TRACE(entry);
            // The mask is opened first so that the close has to take it away too; a forgotten one
            // would show in the list of names.
            Plant(entry, [](SpyPanel& panel) {
                panel.OpenMaskBelow();
                panel.CloseSelfPanel();
            });
            ui().OpenPanel(id);
            RunFrames(2);
            EXPECT_THAT(PanelNames(), IsEmpty());
            const std::vector<std::string> calls = Calls();
            // From the entry of the planted hook on, only closing calls may follow; a later
            // opening hook would run on a panel that is already closed.
            const auto later = std::ranges::find(calls, entry);
            ASSERT_NE(later, calls.end());
            EXPECT_THAT(std::vector(later + 1, calls.end()),
                        testing::Each(testing::ContainsRegex("close|hide|destroy")));

            // A planted action fires once, so this opening runs undisturbed and shows that the
            // early close left the manager in order.
            Open(id);
            EXPECT_TRUE(CanTap(id, "Button"));
            // Clears the cache too, so each round starts with a new panel that runs its init hook.
            ui().DestroyAllPanel();
            RunFrames();
            Calls();
        }
    }
}

TEST_F(PanelClosing, ACloseHookMayCloseAndOpenAnything) {
    for (const Id id : {A, B, C}) Open(id);
    Calls();
    Plant("C.close", [](SpyPanel& panel) {
        // The panel is already closing, so this must not log a second "C.close". `A` and `B`,
        // closed from within the manager's own sweep, must likewise be logged once each.
        panel.CloseSelfPanel();
        ui().ClosePanelAsUIID(A);
        ui().ClosePanelAsUIID(B);
    });
    ui().DestroyAllPanel();
    EXPECT_THAT(Calls(), ElementsAre("C.close", "A.close", "B.close"));

    const Ref cached = Open(Cached);
    cached->OpenDependPanel(A);
    // The panel is opened again while it is still closing. The new opening must win, with its new
    // arguments, while the dependant of the old opening goes.
    Plant("Cached.close", [](SpyPanel&) { ui().OpenPanel(Cached, {"again"}); });
    cached->CloseSelfPanel();
    RunFrames(2);
    EXPECT_THAT(PanelNames(), ElementsAre("Cached"));
    EXPECT_THAT(Calls(), Contains("Cached.args:again"));
    EXPECT_TRUE(cached->hasOpen());
    EXPECT_TRUE(CanTap(Cached, "Button"));
}

TEST_F(PanelClosing, AListenerDoesNotOutliveItsOpening) {
    // No frame runs before the close, so the listener is still waiting when its opening ends;
    // opening the cached panel again must not call it.
    ui().OpenPanel(Cached, [](AbstractPanel*) { ADD_FAILURE(); }, {});
    ui().ClosePanelAsUIID(Cached);
    EXPECT_TRUE(Open(Cached).hasOpen());
}

TEST_F(PanelClosing, APanelDestroyedBehindTheManagersBackIsForgotten) {
    Open(A).OpenMaskBelow();
    RunFrames();
    Panel(A).node().Destroy();
    RunFrames();
    EXPECT_THAT(PanelNames(), IsEmpty());
    EXPECT_THAT(Calls(), Contains("A.close"));

    // Neither one that never woke nor one in the cache gets a destroy hook through to the manager.
    ui().OpenPanel(B);
    // No frame has run since `B` was opened, so it never woke. The openings below must make new
    // panels instead of using the destroyed ones.
    Panel(B).node().Destroy();
    AbstractPanel& cached = Open(Cached);
    cached.CloseSelfPanel();
    cached.node().Destroy();
    EXPECT_TRUE(Open(Cached).hasOpen());
    EXPECT_TRUE(Open(B).hasOpen());
}

TEST_F(PanelClosing, APanelDestroyedBehindTheManagersBackUncoversWhatWasBelow) {
    AbstractPanel& below = Open(A);
    AbstractPanel& cover = Open(B);
    cover.SetHideMask(PanelHideMask::Hide);
    RunFrames();
    ASSERT_FALSE(IsShown(A, "Button"));
    cover.node().Destroy();
    RunFrames(3);
    EXPECT_TRUE(IsShown(A, "Button"));
    // Hiding moves a panel aside, so being shown again has to include its return to the origin.
    EXPECT_EQ(below.node().localPosition(), Vec3());
}

TEST_F(PanelClosing, ClosingAParentWalksTheChainOfMasters) {
    for (const bool allParent : {false, true}) {
        // The masters form the line `A`, `B`, `C`. Without `allParent` only `B`, the direct master
        // of `C`, is closed and `A` is left; with it the walk goes on to `A` and nothing is left.
        Open(A).OpenDependPanel(B);
        RunFrames();
        Panel(B).OpenDependPanel(C);
        RunFrames();
        ui().CloseParentPanel(&Panel(C), allParent);
        EXPECT_EQ(PanelNames().size(), allParent ? 0u : 1u);
    }

    Open(A).OpenDependPanel(B);
    RunFrames();
    // Now the masters form a ring, `A` over `B` and `B` over `A`. The walk has to end instead of
    // going round, closing `B` and leaving `A`.
    Panel(B).OpenDependPanel(A);
    RunFrames();
    ui().CloseParentPanel(&Panel(A), true);
    EXPECT_THAT(PanelNames(), ElementsAre("A"));
}

}  // namespace
}  // namespace Dorvi
