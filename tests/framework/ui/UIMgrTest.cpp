/*
 * Follows views through the UI manager: loading, opening, refreshing, caching, layering, animating
 * and closing. The fixture writes a prefab per view, starts the engine, registers the components
 * and then configures the manager. The views and two event listeners write notes to one shared
 * trace, which tests take and compare, so the order of the hooks is checked as well as their
 * calls. Loading and destruction take effect in later frames, hence the steps between a request
 * and its check.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/FrameworkRegistry.h"
#include "framework/core/EventMgr.h"
#include "framework/ui/UIMgr.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UIID;

using Trace = std::vector<std::string>;

// The component registry makes the views, which know nothing of the fixture, so both sides reach
// the trace through PerRun.
void Note(std::string what) {
    PerRun<Trace>().push_back(std::move(what));
}

/// Notes its hooks. The argument "close" makes `Init` close it, and "throw" makes it fail.
struct TracedView : BaseUI {
    void PrepareToOpen(const Args&) override { Note("prepare"); }
    void Init(const Args& list) override {
        const std::string argument = ArgText(list, 0).value_or("");
        Note("init " + argument);
        // Closes the view while its opening is still under way.
        if (argument == "close") CloseUI();
        if (argument == "throw") Fail("the view is broken");
    }
    void RefreshView(UIID, UIID, const std::function<void()>&, const Args& list) override {
        Note("refresh " + ArgText(list, 0).value_or(""));
    }
    void BeforeClose() override { Note("before close"); }
    void OnOpenAnimationComplete() override { Note("shown"); }
    // The place of this note in a trace tells whether the node became active before or after Init.
    void OnEnable() override { Note("active"); }
};

struct UIMgrTest : testing::Test, EngineHarness {
    // The prefabs are written before the engine starts, and the registration comes before the
    // manager is made from its description.
    UIMgrTest() {
        WriteView(PanelHome, "{}");
        WriteView(PanelGame, R"({"autoCache": true})");
        // POP_UP moves the second child and SLICE_UP the first, hence two children here and one in
        // the next prefab.
        WriteView(PanelSettings, R"({"popAni": "POP_UP"})", "{}, {}");
        WriteView(PanelRank, R"({"popAni": "SLICE_UP"})", "{}");
        // Asks for an animation but has no child that it could move.
        WriteView(PanelVictory, R"({"popAni": "POP_UP"})");
        // A null in place of the fields leaves the prefab without a view component, so it loads
        // but cannot be opened.
        WriteView(PanelReward, "null");
        host.RemoveAsset("@Interface/PanelGuide.prefab");
        StartEngine();
        RegisterFramework();
        ComponentRegistry::Current().Add<TracedView>("TracedView");
        views = Make(R"({"name": "root", "components": {"Canvas": {}, "UIMgr": {"uiRoot": "."}}})")
                    .Get<UIMgr>();
        for (const UIID id : {PanelHome, PanelGame, PanelSettings, PanelRank, PanelVictory,
                              PanelReward, PanelGuide}) {
            views->uiConfigs.push_back({.uiid = id, .zIndex = OrderLayer::pop});
        }
        for (const EventName name : {EventName::OPENUI, EventName::CLOSEUI}) {
            EventMgr::Create().AddEventListener(name, [](const UEvent& event) {
                Note(std::string(NameOf(event.eventType)) +
                     ArgText(event.eventParams, 0).value_or(""));
            });
        }
    }

    void WriteView(UIID id, std::string_view fields, std::string_view children = "") {
        // Doubled braces are fmt's way to write a single one; the two single pairs take the fields
        // and the children.
        host.WriteAsset(
            UIConf{.uiid = id}.GetAddress(),
            fmt::format(
                R"({{"components": {{"Canvas": {{}}, "TracedView": {}}}, "children": [{}]}})",
                fields, children));
    }

    // For views that stay open: the step lets the template load, and the view found afterwards is
    // dereferenced.
    BaseUI& Open(UIID id, Args list = {}) {
        views->OpenView(id, UINone, std::move(list));
        Step();
        return *Ref(views->GetViewById(id));
    }

    // Leaves an empty trace behind, so each check sees just the notes made since the last one was
    // taken.
    static Trace TakeTrace() { return std::exchange(PerRun<Trace>(), {}); }
    static int SortOrder(const BaseUI& view) { return view.GetNode().Get<Canvas>()->sortOrder; }

    Ref<UIMgr> views;
};

TEST_F(UIMgrTest, ASecondRequestWaitsForTheTemplateAndRefreshesTheView) {
    views->OpenView(PanelHome, PanelGame, [] { Note("first done"); }, {"a"});
    // The template is still loading, so this request waits too. The view is made once, with "a";
    // this request then finds it open and refreshes it with "b". Its callback runs at once, while
    // that of the first request waits until the view is shown.
    views->OpenView(PanelHome, PanelRank, [] { Note("second done"); }, {"b"});
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("prepare", "active", "init a", "OPENUI", "refresh b",
                                         "second done", "shown", "first done"));
    const Ref<BaseUI> view = views->GetViewById(PanelHome);
    // The refresh came from PanelRank but does not change where the view was opened from.
    EXPECT_EQ(view->fromId, PanelGame);
    EXPECT_TRUE(views->HasView(PanelHome));

    view->CloseUI({"bye"});
    // The view is already closing, so this adds no second note or event, and the event carries the
    // argument of the first call. The node itself goes in the next step.
    views->CloseView(*view);
    EXPECT_THAT(TakeTrace(), ElementsAre("before close", "CLOSEUIbye"));
    Step();
    EXPECT_FALSE(view);
}

TEST_F(UIMgrTest, APreloadedTemplateOpensWithinTheCallAndGoesWithTheManager) {
    // Lets a second view of the same id open beside the first instead of refreshing it.
    views->GetUIConf(PanelHome)->showMult = true;
    views->Preload(PanelHome, nullptr);
    const BaseUI& first = Open(PanelHome);
    // No step follows: with the template at hand, the view exists when the call returns, and the
    // lookup gives the newer of the two.
    views->OpenView(PanelHome);
    EXPECT_NE(views->GetViewById(PanelHome), &first);
    EXPECT_NE(views->GetViewById(PanelHome), nullptr);

    // The manager holds the preloaded template, so its end must release that asset and clear the
    // instance.
    views->GetNode().Destroy();
    Step();
    EXPECT_THAT(Assets::Held(), IsEmpty());
    EXPECT_EQ(UIMgr::Instance(), nullptr);
}

TEST_F(UIMgrTest, ACachedViewIsReusedAndInitialisedBeforeItIsActive) {
    BaseUI& view = Open(PanelGame);
    view.CloseUI();
    Step();
    EXPECT_FALSE(views->HasView(PanelGame));
    TakeTrace();
    // The same object comes back from the cache. Unlike a new view, which is active before Init,
    // it is still hidden while Init runs.
    EXPECT_EQ(&Open(PanelGame, {2}), &view);
    EXPECT_THAT(TakeTrace(), ElementsAre("prepare", "init 2", "active", "OPENUI", "shown"));

    view.CloseUI();
    // The cached view opens within the call and Init closes it there; the manager must not
    // activate it afterwards.
    views->OpenView(PanelGame, UINone, {"close"});
    EXPECT_FALSE(view.GetNode().ActiveSelf()) << "a view that closed itself stays hidden";
}

TEST_F(UIMgrTest, ALayerCountsItsOpenViews) {
    const BaseUI& kept = Open(PanelGame);
    EXPECT_EQ(SortOrder(kept), 100);
    EXPECT_EQ(SortOrder(Open(PanelHome)), 101);
    EXPECT_EQ(SortOrder(Open(PanelSettings)), 102);
    views->CloseViewById(PanelHome);
    // The order is 100 plus the number of views open in the layer, not one above the highest. With
    // PanelHome closed two are left, so this view gets 102 as PanelSettings did.
    EXPECT_EQ(SortOrder(Open(PanelRank)), 102);

    // The spared view is the one left in the count, so the next gets 100 + 1.
    views->CloseAllView(&kept);
    EXPECT_EQ(views->GetViewById(PanelGame), &kept);
    EXPECT_EQ(SortOrder(Open(PanelHome)), 101);
}

TEST_F(UIMgrTest, AnimationsMoveTheirChildAndHoldTheCloseBack) {
    const Node& card = Open(PanelSettings).GetNode().Child(1);
    const Node& sheet = Open(PanelRank).GetNode().Child(0);
    // One step after opening, both are near the start of their movement: the card is still small
    // and the sheet far below its place.
    EXPECT_LT(card.transform.LocalScale().x, 0.5f);
    EXPECT_LT(sheet.rect.AnchoredPosition().y, -300);
    TakeTrace();
    StepSeconds(0.35);
    EXPECT_EQ(card.transform.LocalScale(), Vec3(1));
    EXPECT_EQ(sheet.rect.AnchoredPosition().y, 0);
    EXPECT_THAT(TakeTrace(), ElementsAre("shown")) << "only the pop-up reports its end";

    views->CloseAllView();
    // Closing has an animation of its own. After 0.05 seconds both views are still there; 0.1
    // seconds later both are gone and their events are sent.
    StepSeconds(0.05);
    EXPECT_TRUE(views->HasView(PanelSettings) && views->HasView(PanelRank));
    StepSeconds(0.1);
    EXPECT_THAT(TakeTrace(), ElementsAre("before close", "before close", "CLOSEUI", "CLOSEUI"));
    EXPECT_FALSE(views->HasView(PanelSettings) || views->HasView(PanelRank));
}

TEST_F(UIMgrTest, AViewWhoseAnimationCannotPlayClosesAtOnce) {
    Open(PanelVictory);
    // Stands for no animation that could play. A close that waited for its end would leave the
    // view open for good.
    Open(PanelHome).popAni = static_cast<PopAni>(7);
    views->CloseAllView();
    Step();
    EXPECT_FALSE(views->HasView(PanelVictory) || views->HasView(PanelHome));
}

TEST_F(UIMgrTest, NoFailureBlocksLaterOpens) {
    // PanelToast has no configuration, PanelGuide no file and PanelReward no view component. The
    // last two are asked for twice, and two errors each show that the first failure leaves no
    // pending load that would swallow the second request.
    for (const UIID id : {PanelToast, PanelGuide, PanelGuide, PanelReward, PanelReward}) {
        views->OpenView(id, UINone, [] { Note("done"); }, {});
    }
    Step(4);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(log.TakeErrors("PanelGuide.prefab"), 2);
    EXPECT_EQ(log.TakeErrors("PanelReward.prefab needs a canvas and a view component"), 2);

    // Init throws, yet the view stays registered as open, so the next request refreshes it instead
    // of making another.
    Open(PanelHome, {"throw"});
    EXPECT_EQ(log.TakeErrors("the view is broken"), 1);
    Open(PanelHome, {"again"});
    EXPECT_EQ(TakeTrace().back(), "refresh again");
}

TEST_F(UIMgrTest, AViewTakesItsTimersAndSubscriptionsWithItButNotItsOneShots) {
    BaseUI& view = Open(PanelHome);
    view.RegisterObserver(EventName::REFRESHLANGUAGE, [](const UEvent&) { Note("replaced"); });
    // A view keeps one handler per event, so this replaces the one above.
    view.RegisterObserver(EventName::REFRESHLANGUAGE, [](const UEvent&) { Note("heard"); });
    view.Schedule({view, [] { Note("tick"); }}, 1);
    view.ScheduleOnce([] { Note("once"); }, 2);
    TakeTrace();
    view.NotifyObserver(EventName::REFRESHLANGUAGE);
    // After 1.5 seconds the timer of one second has fired once and the one-shot of two seconds is
    // still to come.
    StepSeconds(1.5);
    EXPECT_THAT(TakeTrace(), ElementsAre("heard", "tick"));

    // The one-shot fires although its view is gone, so a callback given to ScheduleOnce must not
    // rely on the view.
    view.GetNode().Destroy();
    StepSeconds(2);
    EventMgr::Create().DispatchEvent(EventName::REFRESHLANGUAGE);
    EXPECT_THAT(TakeTrace(), ElementsAre("once"));
}

}  // namespace
}  // namespace velmoria
