#include "engine/render/GpuObject.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

/// Five full columns with every kind of bucket in them, and buckets enough to keep the belt full.
class WorldCost : public WorldRig {
protected:
    void SetUp() override {
        BuildScreen({405, 720});
        level.line = 8;
        Layout layout{{"0_90", "8_9_501", "9_9_3_99", "10_9_601", "10_9_601"},
                      {"1_90", "11_9_1", "12_9_4_99", "10_9_601", "10_9_601"},
                      {"2_90", "13_9_2", "14_9_5", "15_9_101", "16_9_101"},
                      {"3_90", "17_9", "4_9", "5_9", "6_9"},
                      {"0_90", "7_9", "8_9", "9_9", "11_9"}};
        for (int row = 5; row < 40; ++row) layout.push_back({fmt::format("{}_90", row % Stripes)});
        Play(layout);
    }

    void FeedBelt() { session->Select(&At(0)); }
};

TEST_F(WorldCost, ACrowdedWorldTakesAtMostSixtyDrawCalls) {
    ASSERT_TRUE(StepUntil(
        [this] {
            FeedBelt();
            return session->UsedSlots() == session->UnlockedSlots &&
                   session->Flying.size() == SandGameSession::MaxFlights;
        },
        30));
    session->Pause();
    // This is the first frame that is drawn, so the camera can keep nothing of an earlier one.
    const int calls = CountDrawCalls();
    RecordProperty("drawCalls", calls);
    EXPECT_LE(calls, 60);
}

TEST_F(WorldCost, BucketsAndGrainsComeAndGoWithoutGpuObjects) {
    const auto fill = [this](int buckets) {
        const Subscription counting = session->BucketFilled.Subscribe([&](auto&) { --buckets; });
        for (int frame = 0; buckets > 0 && frame < 6000; ++frame) {
            FeedBelt();
            frame % 10 == 0 ? Draw() : Step();
        }
        session->BucketFilled.Unsubscribe(counting);
        return buckets <= 0;
    };
    // Every shared mesh and picture is uploaded when it is first drawn.
    ASSERT_TRUE(fill(12));
    const int created = GpuObject::Created();
    ASSERT_TRUE(fill(8));
    EXPECT_EQ(GpuObject::Created(), created);
}

}  // namespace
}  // namespace velmoria
