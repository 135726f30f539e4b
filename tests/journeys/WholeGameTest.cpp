// Every level in one sitting, which must leave nothing behind.
#include <cstdlib>

#include <malloc.h>

#include "engine/assets/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "journeys/Journey.h"
#include "screens/level/LevelProp.h"
#include "shell/flow/PortUIFlow.h"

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
/// For what is kept on purpose: above all the sounds of the special buckets, once they were heard.
constexpr std::size_t HeapAllowance = 3 << 20;

struct Census {
    /// Leaves out the sounds, and the icons by which the home screen announces coming elements.
    Census() {
        const auto leaveOut = [this](std::string_view folder) {
            return std::erase_if(assets, [folder](const std::string& address) {
                return address.find(folder) != std::string::npos;
            });
        };
        leaveOut("/audios/");
        gpuObjects -= static_cast<int>(leaveOut("/levelElements/"));
    }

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

    /// A template stays loaded once it was shown, and these are shown whenever a try is lost.
    void ShowTheLosersCards() {
        for (const UIID card : {UIID::PanelRevive, UIID::PanelFailure}) {
            PortUIFlow::ShowPopup(card, {});
            WaitForView(card);
            StepSeconds(1);
            UIMgr::Instance()->CloseViewById(card);
            WaitForClose(card);
        }
    }

    Census CountAtHome() {
        GoHome();
        StepSeconds(5);
        // The driver frees what it has drawn with only some frames later.
        for (int frame = 0; frame < 4; ++frame) {
            Draw();
            engine->GetDisplay().GetGpu().Finish();
        }
        return {};
    }
};

TEST_F(WholeGame, AllLevelsAreWonByTapsAloneAndLeaveNothingBehind) {
    // Mesa's software rasterizer keeps as many scenes' bins as its threads had in flight, which
    // depends on how busy the machine is; drawn on this thread, its heap no longer varies.
    setenv("LP_NUM_THREADS", "0", 1);
    Begin(Path::Desktop);
    Win();
    GoHome();
    ShowTheLosersCards();
    StartFromHome();
    WinThrough(WarmUpLevels);
    const Census first = CountAtHome();
    StartFromHome();
    WinThrough(LastLevel);
    const Census last = CountAtHome();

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
