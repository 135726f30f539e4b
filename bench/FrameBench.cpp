// What a frame of the level screen costs, in wall-clock time at 750 x 1334. Frame/fill is the
// yardstick: Frame/level should stay within twice it, and Frame/logic within a tenth.
#include <algorithm>
#include <array>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/host/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "levels/players/CarefulPlayer.h"
#include "support/game/LevelPlayer.h"

namespace velmoria {
namespace {

/// It has five columns.
constexpr int BusyLevel = 50;
constexpr int BusyFrames = 600;

void Fill(benchmark::State& state) {
    EngineHarness harness;
    harness.StartEngine();
    // Two alike pictures in turn, so that every frame draws the whole screen again.
    const Bitmap pixels(Screen::Width(), Screen::Height(), {200, 120, 40, 128});
    const std::array<Texture, 2> pictures{Texture(pixels), Texture(pixels)};
    int frame = 0;
    std::array<DrawVertex, 4> corners;
    for (std::size_t i = 0; const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Half a pixel off, as most pictures are, so that the texture is filtered.
        corners[i++] = {corner * (Screen::Size() + 1.0f) - 0.5f, corner};
    }
    const std::array<DrawIndex, 6> indices{0, 1, 2, 0, 2, 3};
    Display& display = harness.engine->GetDisplay();
    const auto draw = [&] {
        const Texture& picture = pictures[++frame % 2];
        display.Draw(Color::Black, [&](DrawList& list) {
            for (int layer = 0; layer < 4; ++layer) list.Add({corners, indices}, &picture, Mat4(1));
        });
        display.GetGpu().Finish();
    };
    // A steady frame: the renderer's warm-up is done in the first few.
    while (!display.IsWarm()) draw();
    for (auto _ : state) draw();
}

/// Plays on with a belt that is refilled as soon as it has room. Choosing the move is not timed.
void Level(benchmark::State& state, bool draw) {
    GameHarness game;
    LevelPlayer player(game);
    player.Enter(BusyLevel);
    const SandGameSession& session = player.Session();
    player.PlayUntil("a busy belt",
                     [&] { return session.Selected.size() >= 4 && session.Flying.size() > 100; });
    Display& display = game.engine->GetDisplay();
    Gpu& gpu = display.GetGpu();
    // A steady frame: the renderer's warm-up is done in the first few.
    do {
        game.Draw();
    } while (!display.IsWarm());

    int mostCalls = 0;
    std::size_t grains = 0;
    std::size_t buckets = 0;
    for (auto _ : state) {
        const SandBucket* next = ChooseCarefulTap(session);
        if (next) player.Tap(*next);
        gpu.Finish();

        const auto start = std::chrono::steady_clock::now();
        draw ? game.Draw() : game.Step();
        gpu.Finish();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        mostCalls = std::max(mostCalls, gpu.DrawCalls());
        grains += session.Flying.size();
        buckets += session.Selected.size();
    }
    if (session.State != SandGameState::InGame) state.SkipWithError("The level ended too soon.");
    const auto average = [](std::size_t sum) {
        return benchmark::Counter(static_cast<double>(sum), benchmark::Counter::kAvgIterations);
    };
    state.counters["grains"] = average(grains);
    state.counters["onBelt"] = average(buckets);
    if (draw) state.counters["drawCalls"] = mostCalls;
}

BENCHMARK(Fill)->Name("Frame/fill")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Level, level, true)
    ->Name("Frame/level")
    ->UseManualTime()
    ->Iterations(BusyFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Level, logic, false)
    ->Name("Frame/logic")
    ->UseManualTime()
    ->Iterations(BusyFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmoria
