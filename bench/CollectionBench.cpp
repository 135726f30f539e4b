// What a frame of a fast scroll through the collection costs the processor, with every picture
// decoded as it comes into view. CollectionScroll/1000 should cost the same as CollectionScroll/60.
#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/host/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/ScrollView.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "support/game/HomePlayer.h"

namespace velmoria {
namespace {

constexpr int FirstId = 1001;
constexpr float UnitsPerFrame = 40;
/// Above this position the first row is bound, and nothing is left to decode.
constexpr float LastUnseenRow = 312;

/// A collection of that many pictures, all owned and each in a file of its own.
void SeedCollection(GameHarness& game, int pictures) {
    game.StartEngine();
    const std::string map = ReadFile(Assets::PathOf(PortConfig::MapAddress("penguin")));
    game.StopEngine();

    Json table;
    for (int id = FirstId; id < FirstId + pictures; ++id) {
        const std::string key = std::to_string(id);
        table.Set(key, Json::Object{{"id", id}, {"type", 1}, {"pic", key}, {"name", "小企鹅"}});
        game.host.WriteAsset(PortConfig::MapAddress(key), map);
    }
    game.host.WriteAsset(PortConfig::WeChat + "configs/collectQPCfg.json", table.Dump());
    game.SeedSave([pictures](UserRunData& save) {
        save.level = 10;
        for (int i = 0; i < pictures; ++i) save.sand.ownCollects.push_back(FirstId + i);
    });
}

/// A new page has an empty cache, and starts at the last picture.
Node& OpenFreshCollection(GameHarness& game) {
    PortUIFlow::EnterHome();
    game.WaitForScreen();
    Node& page = HomePlayer(game).OpenPage("collect");
    game.StepSeconds(2);
    return *page.GetInChildren<ScrollView>()->content;
}

void CollectionScroll(benchmark::State& state) {
    GameHarness game;
    SeedCollection(game, static_cast<int>(state.range(0)));
    game.Boot();
    Ref<Node> content = OpenFreshCollection(game);

    DrawList list;
    for ([[maybe_unused]] auto frame : state) {
        if (content->rect.AnchoredPosition().y < LastUnseenRow) {
            state.PauseTiming();
            content = OpenFreshCollection(game);
            state.ResumeTiming();
        }
        content->rect.SetAnchoredPosition(content->rect.AnchoredPosition() -
                                          Vec2(0, UnitsPerFrame));
        game.Step();
        list.Begin(Screen::Size());
        Canvases::Current().Draw(list);
    }
    state.counters["cards"] = content->ChildCount();
}

BENCHMARK(CollectionScroll)->Arg(60)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmoria
