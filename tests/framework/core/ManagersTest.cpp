/*
 * Covers the framework's core services: the lifetimes of the manager families, the event bus,
 * scaled timers, the step queue and the developer switches. Counted and Listener only count calls,
 * and the tests compare those counts after creating, terminating, dispatching or stepping. The
 * counts from Counted live in PerRun, so they belong to one engine run, and each StartEngine
 * begins a new one.
 */
#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/scene/Time.h"
#include "framework/FrameworkRegistry.h"
#include "framework/core/EventMgr.h"
#include "framework/core/IScheduler.h"
#include "framework/core/PortGMState.h"
#include "framework/core/QueueUtils.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

struct Counts {
    int inits = 0;
    int terminations = 0;
};

// Passing Counted<Family> to its own base makes the counting class the manager type. Each family
// therefore has an instance of its own, while all of them add to the same Counts, which is why a
// test using two families expects sums.
template <template <class> class Family>
struct Counted : Family<Counted<Family>> {
    void OnInit() override { ++PerRun<Counts>().inits; }
    void OnTerminate() override { ++PerRun<Counts>().terminations; }
};

struct Listener : Object {
    void Hear(const UEvent&) { ++calls; }
    void Tick() { ++calls; }

    int calls = 0;
};

struct ManagersTest : testing::Test, EngineHarness {
    ManagersTest() {
        host.WriteAsset("@Scenes/Empty.scene", R"({"children": []})");
        StartEngine();
    }

    const Counts& counts() const { return PerRun<Counts>(); }
};

TEST_F(ManagersTest, APlainManagerIsMadeOnceAndAfreshAfterTerminating) {
    using Manager = Counted<Singleton>;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(&Manager::Create(), &Manager::Create());
    EXPECT_EQ(counts().inits, 1);

    Manager::Instance()->Terminate();
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(counts().terminations, 1);
    Manager::Create();
    EXPECT_EQ(counts().inits, 2);

    StartEngine();
    EXPECT_EQ(Manager::Instance(), nullptr) << "a new run starts without managers";
}

TEST_F(ManagersTest, AComponentManagerAdoptsOneFromTheSceneWhichInitialisesItself) {
    using Manager = Counted<UnityAllSceneSingletonVisible>;
    Manager& placed = Node::Create("placed").Add<Manager>();
    EXPECT_EQ(&Manager::Create(), &placed);
    EXPECT_EQ(Scene::Current().NodeCount(), 1);
    // Create only adopts the placed component; OnInit waits for the component's own start in the
    // next frame, so it runs once and not twice.
    EXPECT_EQ(counts().inits, 0);
    Step();
    EXPECT_EQ(counts().inits, 1);
}

TEST_F(ManagersTest, OnlyThePerSceneManagersEndWithTheScene) {
    EXPECT_EQ(IScheduler::Create().GetNode().name, "velmoria::IScheduler");
    Counted<UnityAllSceneSingleton>::Create();
    Counted<UnitySingleton>::Create();
    LoadScene("Empty");
    Step(2);
    EXPECT_NE(Counted<UnityAllSceneSingleton>::Instance(), nullptr);
    EXPECT_EQ(Counted<UnitySingleton>::Instance(), nullptr);
    // Both counted managers were initialised once, but only the per-scene one was terminated by
    // the load.
    EXPECT_EQ(counts().inits, 2);
    EXPECT_EQ(counts().terminations, 1);
}

TEST_F(ManagersTest, TheBusCallsACallbackAsOftenAsItIsSubscribed) {
    EventMgr& bus = EventMgr::Create();
    UEvent event(EventName::OPENUI, {});
    bus.DispatchEvent(event, {1});
    EXPECT_TRUE(event.target.empty());
    EXPECT_FALSE(bus.HasListener(EventName::OPENUI));

    Listener listener;
    Listener other;
    for (Listener* target : {&listener, &listener, &other}) {
        bus.AddEventListener(EventName::OPENUI, {*target, &Listener::Hear});
    }
    bus.RemoveAll();
    bus.DispatchEvent(event, {1});
    EXPECT_EQ(ArgOr(event.target, 0, 0), 1);
    EXPECT_EQ(listener.calls, 2);

    // Each removal takes away one subscription. The listener had two and 2 calls so far: after the
    // first removal a dispatch brings it to 3, after the second it stays there.
    for (const int expected : {3, 3}) {
        bus.RemoveEventListener(EventName::OPENUI, {listener, &Listener::Hear});
        bus.DispatchEvent(EventName::OPENUI);
        EXPECT_EQ(listener.calls, expected);
    }
    EXPECT_EQ(other.calls, 3);
}

TEST_F(ManagersTest, TimersFollowScaledTimeAndStopByActionOrTarget) {
    IScheduler& scheduler = IScheduler::Create();
    Listener listener;
    int once = 0;
    scheduler.Schedule({listener, &Listener::Tick}, 1);
    // The action is already scheduled, so this call does not change its interval: 0.9 + 2.3 = 3.2
    // seconds give 3 ticks at 1 second, where 0.1 would give about 32.
    scheduler.Schedule({listener, &Listener::Tick}, 0.1f);
    scheduler.ScheduleOnce([&once] { ++once; }, 1.5f);

    Time::SetScale(0);
    StepSeconds(5);
    Time::SetScale(1);
    StepSeconds(0.9);
    EXPECT_EQ(listener.calls + once, 0);
    StepSeconds(2.3);
    EXPECT_EQ(listener.calls, 3);
    EXPECT_EQ(once, 1);

    scheduler.UnscheduleAllByTarget(listener);
    // Declared before it is assigned, so that the lambda can refer to the delegate and unschedule
    // it from within its own call.
    Delegate<> selfEnding;
    selfEnding = [&] {
        ++once;
        scheduler.Unschedule(selfEnding);
    };
    scheduler.Schedule(selfEnding, 0.1f);
    StepSeconds(3);
    EXPECT_EQ(listener.calls, 3);
    EXPECT_EQ(once, 2);
}

struct QueueTest : ManagersTest {
    QueueTest() {
        queue.callback = [this] { ++completions; };
    }

    void AddSteps(int count) {
        for (int i = 0; i < count; ++i) {
            queue.Eenqueue([this](QueueUtils::Done done) { begun.push_back(std::move(done)); });
        }
    }

    QueueUtils queue{"test"};
    // Calling begun[0] starts the next step, which appends here while that element is still
    // running. A deque leaves existing elements in place on push_back; a vector could move the
    // function during its own call.
    std::deque<QueueUtils::Done> begun;
    int completions = 0;
};

TEST_F(QueueTest, ASequenceBeginsEachStepAfterTheLastAndConsumesThem) {
    AddSteps(2);
    queue.asynRun(true);
    // A second run while a step is pending starts nothing. After both steps are done the queue is
    // empty, so the third run completes at once and brings completions to 2.
    queue.asynRun(true);
    ASSERT_EQ(begun.size(), 1u);
    begun[0]();
    ASSERT_EQ(begun.size(), 2u);
    EXPECT_EQ(completions, 0);
    begun[1]();
    queue.asynRun(true);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(begun.size(), 2u);
}

TEST_F(QueueTest, ARunOfAllAtOnceEndsWithItsLastStepOrAtOnceWithoutAny) {
    queue.asynRun(false);
    EXPECT_EQ(completions, 1);

    AddSteps(3);
    queue.asynRun(false);
    std::vector<int> seen;
    // The steps finish out of order, and only the last one to finish, whichever it is, raises
    // completions from 1 to 2.
    for (const int step : {2, 0, 1}) {
        begun.at(step)();
        seen.push_back(completions);
    }
    EXPECT_THAT(seen, ElementsAre(1, 1, 2));
}

TEST_F(ManagersTest, TheDeveloperSwitchesStayOffAndTheirPanelHides) {
    RegisterFramework();
    EXPECT_FALSE(PortGMState::Current().Open);
    EXPECT_FALSE(Make(R"({"components": {"PortGMPanel": {}}})").ActiveSelf());

    std::string announced;
    PortGMState::Current().Overrides["bg"] = 3;
    // Reading the override inside the callback shows the order: ClearOverrides empties the
    // overrides before it announces the change, so the fallback is returned.
    PortGMState::Current().Changed.Subscribe(
        [&announced] { announced = PortGMState::GetOverride("bg", "own"); });
    EXPECT_EQ(PortGMState::GetOverride("bg", "own"), "3");
    PortGMState::ClearOverrides();
    EXPECT_EQ(announced, "own");
}

}  // namespace
}  // namespace velmoria
