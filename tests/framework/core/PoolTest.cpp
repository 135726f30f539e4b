/*
 * Tests a pool of node copies made from a small template with a child. Take hands out a copy, with
 * a lifetime after which it returns by itself; 0 sets no limit and a negative one yields null.
 * Return gives it back early.
 */
#include <gtest/gtest.h>

#include "framework/core/GameObjectPoolManager.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

struct PoolTest : testing::Test, EngineHarness {
    PoolTest() {
        StartEngine();
        Node& coin = Make(R"({"name": "coin", "children": [{"name": "glint"}]})");
        Pools().CreatGameObjectPool<BaseGameObjectPool>(GameObjectPoolName::Gold, 2, &coin);
    }

    static GameObjectPoolManager& Pools() { return GameObjectPoolManager::Create(); }
    static Node* Take(float lifetime) {
        return Pools().GetGameObject(GameObjectPoolName::Gold, lifetime);
    }
    static void Return(Node& copy) { Pools().RemoveGameObject(GameObjectPoolName::Gold, copy); }
};

TEST_F(PoolTest, KeepsOneMoreThanItsMaximumAndHandsOutTheOldestFirst) {
    EXPECT_EQ(Take(-1), nullptr);
    EXPECT_EQ(Pools().GetGameObject("unknown", 0), nullptr);

    const std::vector<Ref<Node>> copies{Take(0), Take(0), Take(0), Take(0)};
    StepSeconds(1);
    for (const Ref<Node>& copy : copies) {
        EXPECT_TRUE(copy->ActiveInHierarchy() && copy->name == "coin" && copy->Find("glint"));
        Return(*copy);
        // Returning the first copy again each time must not store it twice. With a maximum of 2
        // the pool keeps three copies, so the fourth is destroyed.
        Return(*copies[0]);
    }
    Step();
    EXPECT_FALSE(copies[3]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(copies[i]->ActiveSelf());
        EXPECT_EQ(Take(0), copies[i].Get());
    }
}

TEST_F(PoolTest, AReusedCopyCountsDownItsCurrentLifetime) {
    Node& copy = *Take(0);
    Return(copy);
    for (const float lifetime : {1.0f, 3.0f, 0.5f}) {
        ASSERT_EQ(Take(lifetime), &copy);
        StepSeconds(lifetime - 0.1);
        EXPECT_TRUE(copy.ActiveSelf()) << lifetime;
        StepSeconds(0.2);
        EXPECT_FALSE(copy.ActiveSelf()) << lifetime;
    }

    // The copy goes back before its 1 second is over and is taken again for 5, so an old countdown
    // left running would deactivate it within the 2 seconds stepped.
    Return(*Take(1));
    Take(5);
    StepSeconds(2);
    EXPECT_TRUE(copy.ActiveSelf()) << "the countdown of an early return has ended";
}

}  // namespace
}  // namespace velmoria
