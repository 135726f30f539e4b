// The worst frame of the second after a tap that opens a popup, a page or a level for the first
// time in a run: its template is read and instantiated, its pictures uploaded, its text laid out.
// Wanted: at most five times Frame/fill.
#include <algorithm>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "base/PerRun.h"
#include "engine/async/Worker.h"
#include "engine/render/Display.h"
#include "shell/overlay/PortLoading.h"
#include "support/game/GameHarness.h"

namespace velmoria {
namespace {

constexpr int SettleFrames = 60;

class FirstOpening : public GameHarness {
public:
    /// Returns the longest frame, in seconds, from the tap until `opened` has held for a second.
    double Measure(const std::string& control, UIID opened) {
        SeedLevel(10);
        Boot();
        // The home screen's own first frames are not counted. Each waits for its drawing, as a
        // window's does when it is shown: off screen, the renderer would queue it for the first
        // timed frame.
        for (int i = 0; i < SettleFrames; ++i) {
            Draw();
            engine->GetDisplay().GetGpu().Finish();
        }
        const Vec2 point = FindNode(control)->rect.World().Center();
        engine->Send(PointerInput{PointerInput::Phase::Down, 0, point});
        TimedFrame();
        engine->Send(PointerInput{PointerInput::Phase::Up, 0, point});
        TimedFrame();
        for (int settled = 0, frames = 0; settled < SettleFrames; ++frames) {
            if (frames > 60 * SettleFrames) Fail("{} did not open", control);
            TimedFrame();
            settled = IsOpen(opened) && !PortLoading::IsTransitioning() ? settled + 1 : 0;
        }
        return worst_;
    }

    /// The worst frame's place: 0 for the finger's landing, 1 for its lifting.
    int worstAt = 0;

private:
    void TimedFrame() {
        // In the game the decoding runs on its own thread; here it is done before the frame, so
        // that the frame's time is the main thread's alone.
        PerRun<Worker>().FinishAll();
        host.Advance(frameSeconds);
        Gpu& gpu = engine->GetDisplay().GetGpu();
        const auto start = std::chrono::steady_clock::now();
        engine->Frame(true);
        gpu.Finish();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > worst_) worstAt = frames_;
        worst_ = std::max(worst_, seconds);
        ++frames_;
    }

    double worst_ = 0;
    int frames_ = 0;
};

void FirstOpen(benchmark::State& state, const std::string& control, UIID opened) {
    double worst = 0;
    int worstAt = 0;
    for (auto _ : state) {
        FirstOpening opening;
        const double seconds = opening.Measure(control, opened);
        state.SetIterationTime(seconds);
        if (seconds > worst) worstAt = opening.worstAt;
        worst = std::max(worst, seconds);
    }
    // Of the worst of all runs.
    state.counters["worstAt"] = worstAt;
}

struct Opening {
    const char* name;
    const char* control;
    UIID opened;
};

constexpr Opening Openings[] = {
    {"FirstOpen/popup", "BeachSettingsButton", UIID::PanelSettings},
    {"FirstOpen/sign-in", "BeachSignButton", UIID::PanelDailySign},
    {"FirstOpen/shop", "BeachTab_shop", UIID::PanelHome},
    {"FirstOpen/collection", "BeachTab_collect", UIID::PanelHome},
    {"FirstOpen/level", "BeachStartButton", UIID::PanelGame},
};

const bool Registered = [] {
    for (const Opening& opening : Openings) {
        benchmark::RegisterBenchmark(opening.name, FirstOpen, std::string(opening.control),
                                     opening.opened)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace velmoria
