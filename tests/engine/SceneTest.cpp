/*
 * Steps the engine frame by frame and checks the order of component steps, the layout of
 * rectangles, game time and the life of coroutines. Probe writes the name of each step it is given
 * into a Trace, and NoteResult writes what a task gave or threw into one as well. A destroyed node
 * goes during the next step and not at the call, so the cases step before they look.
 */
#include <gmock/gmock.h>

#include "engine/async/Task.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Trace& steps) : trace(steps) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& step) {
        trace.push_back(step);
        // Destroying comes before throwing so that one step can do both. The probe has to outlive
        // the Destroy call, as throwAt is read after it.
        if (step == destroyAt) GetNode().Destroy();
        if (step == throwAt) Fail("thrown in {}", step);
    }

    // The coroutine holds its own share of the counter, so a case can tell from the use count
    // whether its frame has been freed.
    Task<int> Count(std::shared_ptr<int> counter) {
        for (; *counter < 3; ++*counter) co_await Seconds(1);
        co_return *counter;
    }

    Trace& trace;
    std::string destroyAt;
    std::string throwAt;
};

struct SceneTest : testing::Test, EngineHarness {
    SceneTest() { StartEngine(); }
    // The engine is stopped here because trace is destroyed before the base classes are, and
    // probes still write to it when their nodes end.
    ~SceneTest() override { StopEngine(); }

    Trace trace;
};

TEST_F(SceneTest, AComponentWakesWithItsHierarchyAndStartsOnce) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    parent.AddChild("child").Add<Probe>(trace);
    Step();
    EXPECT_TRUE(trace.empty());

    parent.SetActive(true);
    Step();
    parent.SetActive(false);
    parent.SetActive(true);
    parent.Destroy();
    Step();
    // Switching off and on adds a disable and an enable but no second awake or start. Destroy was
    // called before the last step, which still runs update and late first.
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "late", "disable",
                                   "enable", "update", "late", "disable", "destroy"));
}

TEST_F(SceneTest, AStepMayDestroyItsOwnNodeOrThrow) {
    for (const char* step : {"start", "update", "late"}) {
        const Ref probe = Node::Create("node").Add<Probe>(trace);
        probe->destroyAt = probe->throwAt = step;
        Step();
        EXPECT_FALSE(probe);
        EXPECT_EQ(trace.back(), "destroy");
        EXPECT_EQ(log.TakeErrors(std::string("thrown in ") + step), 1);
    }
    EXPECT_EQ(Scene::Current().NodeCount(), 0);
}

TEST_F(SceneTest, ADestroyStepMayMoveNodesOutOfItsTreeAndIntoIt) {
    struct Swapper : Component {
        void OnDestroy() override {
            // The child leaves the dying tree and must live on, while the node brought in must die
            // with it.
            GetNode().Child(0).SetParent(nullptr);
            taken->SetParent(&GetNode());
        }
        Ref<Node> taken;
    };
    Trace takenTrace;
    Node& doomed = Node::Create("doomed");
    doomed.AddChild("rescued").Add<Probe>(trace);
    doomed.Add<Swapper>().taken = Node::Create("taken").Add<Probe>(takenTrace).GetNode();
    doomed.Destroy();
    Step(2);
    EXPECT_EQ(trace.back(), "late");
    EXPECT_EQ(takenTrace.back(), "destroy");
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndTheirPosition) {
    Node& parent = Node::Create("parent");
    Node& bar = parent.AddChild("bar");
    bar.rect.SetAnchors({0, 1}, {1, 1});
    bar.rect.SetOffsets({10, -30}, {-10, 0});
    parent.rect.SetSize({200, 100});
    parent.transform.SetLocalScale(2);
    // Within the 200 by 100 parent the anchors and offsets give x from -90 to 90 and y from 20 to
    // 50 about its centre. The scale of 2 makes that -180 to 180 and 40 to 100.
    EXPECT_EQ(bar.rect.World(), (Rect{-180, 40, 360, 60}));

    bar.transform.SetPosition({20, 0, 0});
    // 20 in the world is 10 inside the scaled parent, and the anchors lie on the top edge, 50
    // above the centre.
    EXPECT_EQ(bar.rect.AnchoredPosition(), Vec2(10, -50));
}

TEST_F(SceneTest, ALongFrameCountsAThirdOfASecondOfGameTime) {
    Time::SetScale(0.5f);
    host.Advance(10);
    Step();
    // The ten seconds are cut to 1/3, and the scale of 0.5 leaves 1/6; real time is not cut.
    EXPECT_NEAR(Time::Now(), 1.0 / 6, 1e-6);
    EXPECT_GT(Time::Real(), 10);
}

Task<> NoteResult(Task<int> task, Trace& trace) {
    try {
        trace.push_back(std::to_string(co_await task));
    } catch (const std::exception& error) {
        trace.emplace_back(error.what());
    }
}

TEST_F(SceneTest, ACoroutineGivesItsResultToAllWhoWait) {
    Trace results;
    const Task<int> count = Node::Create("node").Add<Probe>(trace).Count(std::make_shared<int>());
    NoteResult(count, results);
    NoteResult(count, results);
    // Three waits of one second take 180 frames at 60 a second, so one frame before that nothing
    // may have arrived.
    Step(179);
    EXPECT_TRUE(results.empty());
    Step();
    EXPECT_THAT(results, ElementsAre("3", "3"));
}

TEST_F(SceneTest, ACoroutineEndsWithItsObjectAndSoDoThoseWhoWait) {
    Trace results;
    const auto counter = std::make_shared<int>();
    Node& node = Node::Create("node");
    NoteResult(node.Add<Probe>(trace).Count(counter), results);
    StepSeconds(1.5);
    node.Destroy();
    StepSeconds(5);
    // One full second had passed before the end, hence 1. A use count of 1 shows that the frame
    // let go of its share, and the waiter ended with neither a result nor an error.
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(counter.use_count(), 1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Routines::Current().Count(), 0);
}

Task<int> FailLater(std::string message) {
    // Failing a frame later gives the caller time to await the task. The message is taken by value
    // because it must last across this wait.
    co_await NextFrame();
    Fail("{}", message);
}

TEST_F(SceneTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
    NoteResult(FailLater("awaited"), trace);
    FailLater("forgotten");
    Step();
    EXPECT_THAT(trace, ElementsAre("awaited"));
    EXPECT_EQ(log.TakeErrors("forgotten"), 1);
}

}  // namespace
}  // namespace velmoria
