// Every level in one sitting, which must leave nothing behind.
#include <malloc.h>

#include "base/Files.h" //XX
#include "engine/assets/Assets.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "journeys/Journey.h"
#include "screens/level/LevelProp.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace velmoria {
namespace {

#if __has_feature(address_sanitizer)
constexpr int LastLevel = 20;  // all of them would take too long here

std::size_t HeapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr int LastLevel = 60;

std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif

/// By then every view that a winner meets has been opened once.
constexpr int WarmUpLevels = 10;
/// For what is kept on purpose: new glyphs, the driver's shaders, a longer save.
constexpr std::size_t HeapAllowance = 1 << 20;

struct Census {
    int nodes = Scene::Current().NodeCount();
    std::size_t tweens = Tweens::LiveCount();
    int coroutines = Routines::Current().Count();
    std::vector<std::string> assets = Assets::Held();
    int gpuObjects = Gpu::LiveObjects();
    std::size_t heapBytes = HeapBytes();
};

class WholeGame : public Journey {
protected:
    /// Draws each level and its card once, since only drawing makes GPU objects.
    void WinThrough(int last) {
        while (true) {
            player.PlayUntil("sand to flow", [this] { return !Session().Flying.empty(); });
            Draw();
            Win();
            Draw();
            if (User().PassLevelNum() == last) return;
            Choose(UIID::PanelVictory, "下一关");
            AwaitLevel(User().GetLevel());
        }
    }

    Census CountAtHome() {
        GoHome();
        StepSeconds(5);
        Draw();
        Draw();
        { std::string s; for (Node& r : Scene::Current().Roots()) r.Visit([&](Node& n) { s += n.name + "\n"; }); for (auto& a : Assets::Held()) s += a + "\n"; WriteFile(fmt::format("/tmp/journeys/c{}", User().GetLevel()), s); } //XX
        return {};
    }
};

TEST_F(WholeGame, AllLevelsAreWonByTapsAloneAndLeaveNothingBehind) {
    Begin(Path::Desktop);
    WinThrough(WarmUpLevels);
    const Census first = CountAtHome();
    for (int l = 20; l < 60; l += 10) { StartFromHome(); WinThrough(l); auto c = CountAtHome(); fmt::print("XX {} n{} a{} g{} h{}\n", l, c.nodes, c.assets.size(), c.gpuObjects, c.heapBytes); } //XX
    StartFromHome();
    WinThrough(LastLevel);
    const Census last = CountAtHome();
    fmt::print("XX {} {} {} {} {} {} -> {}\n", first.nodes, first.tweens, first.coroutines,
               first.assets.size(), first.gpuObjects, first.heapBytes, last.heapBytes);

    EXPECT_EQ(last.nodes, first.nodes);
    EXPECT_EQ(last.tweens, first.tweens);
    EXPECT_EQ(last.coroutines, first.coroutines);
    EXPECT_THAT(last.assets, testing::ContainerEq(first.assets));
    EXPECT_EQ(last.gpuObjects, first.gpuObjects);
    EXPECT_LE(last.heapBytes, first.heapBytes + HeapAllowance);

    const Json save = StoredSave()["sand"];
    EXPECT_EQ(save["ownCollects"].Size(), std::size_t{LastLevel});
    EXPECT_EQ(save["adRecord"].Size(), 0u);
    for (const LevelProp& prop : LevelProps) EXPECT_EQ(save["props"][prop.name].AsInt(), 1);

    // The chain has no end: there is a level after the last.
    StartFromHome();
    Win();
}

}  // namespace
}  // namespace velmoria
