/*
 * Drives the engine one frame at a time on simulated time. Input is queued first and handled by
 * the frame that follows, and waiting, dragging and capturing all come down to `RunFrame`. The
 * file also adjusts library unloading and leak checking for the whole test program.
 */
#include "support/EngineHarness.h"

#include <ostream>

#include "base/Files.h"
#include "base/PerRun.h"
#include "engine/assets/Template.h"
#include "engine/async/Worker.h"
#include "engine/render/Display.h"

namespace velmoria {

Color32 PixelAt(const Bitmap& screenshot, Vec2 point) {
    const int x = FloorToInt(point.x);
    // Bitmap rows run down while screen points run up: at height 200, a y of 0.5 reads row 199 and
    // 199.5 reads row 0. A y of 200 gives row -1 and fails.
    const int y = screenshot.Height() - 1 - FloorToInt(point.y);
    if (x < 0 || y < 0 || x >= screenshot.Width() || y >= screenshot.Height()) {
        Fail("({}, {}) is off the screen", point.x, point.y);
    }
    return screenshot.At(x, y);
}

bool IsNear(Color32 a, Color32 b, int tolerance) {
    // Alpha counts like the other channels. With a tolerance of 2, 253 matches 255 and 252 does
    // not.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                     std::abs(a.a - b.a)}) <= tolerance;
}

// GoogleTest finds this by its name and prints opaque red as #FF0000FF in a failed comparison.
void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

void EngineHarness::StartEngine() {
    engine.reset();
    // Comes after the old engine has ended and before the new one starts, so no answer meant for
    // the old run reaches the new.
    host.bridge.DropAnswers();
    engine.emplace(host);
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(false);
}

void EngineHarness::StepSeconds(double seconds) {
    // Rounds to whole frames: 1.5 s at 1/60 is 90 frames, and less than half a frame runs none.
    Step(RoundToInt(seconds / frameSeconds));
}

bool EngineHarness::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = host.SteadySeconds() + seconds;
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time. The deadline is on the host's stepped clock and needs a positive
    // `frameSeconds` to be reached.
    while (!condition()) {
        if (host.SteadySeconds() >= deadline) return false;
        Step();
    }
    return true;
}

Bitmap EngineHarness::Screenshot() {
    Draw();
    return engine->GetDisplay().Capture();
}

void EngineHarness::SaveScreenshot(const std::filesystem::path& file) {
    WriteFile(file, Screenshot().EncodePng());
}

int EngineHarness::CountDrawCalls() {
    Draw();
    return engine->GetDisplay().GetGpu().DrawCalls();
}

void EngineHarness::Press(Vec2 point, int finger) {
    engine->Send(PointerInput{PointerInput::Phase::Down, finger, point});
    Step();
}

void EngineHarness::MoveTo(Vec2 point, int finger) {
    engine->Send(PointerInput{PointerInput::Phase::Move, finger, point});
    Step();
}

void EngineHarness::Release(Vec2 point, int finger) {
    engine->Send(PointerInput{PointerInput::Phase::Up, finger, point});
    Step();
}

void EngineHarness::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void EngineHarness::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because the press already covered `from`. Ten frames move by tenths up to `to`,
    // and with press and release twelve frames run.
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
}

Node& EngineHarness::Make(std::string_view json, Node* parent) {
    return Template(Json::ParseWithComments(json), "a test's template").Instantiate(parent);
}

void EngineHarness::RunFrame(bool draw) {
    // Background work is finished first, so its results do not depend on thread timing. The clock
    // moves before the frame, which thus sees the new time.
    PerRun<Worker>().FinishAll();
    host.Advance(frameSeconds);
    engine->Frame(draw);
}

}  // namespace velmoria

// Mesa keeps a few allocations for good. The leak checker can tell them from ours only while
// Mesa's libraries are still loaded, so no library is ever unloaded.
extern "C" int dlclose(void*) {
    // Zero is what `dlclose` returns on success, so callers carry on as if the library had gone.
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libgallium\n";
}
