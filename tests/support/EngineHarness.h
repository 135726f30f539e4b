// The real engine on a fake host, stepped by hand. Fixtures derive from it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "support/FakeHost.h"
#include "support/LogCapture.h"

namespace velmoria {

/// The pixel under a screen point, whose y runs up.
Color32 PixelAt(const Bitmap& screenshot, Vec2 point);
/// Whether no channel differs by more than `tolerance`.
bool IsNear(Color32 a, Color32 b, int tolerance = 2);
void PrintTo(Color32 color, std::ostream* out);

class EngineHarness {
public:
    /// Starts a run; one that is going on ends first. The host, and so the save, stays.
    void StartEngine();
    void StopEngine() { engine.reset(); }

    /// Runs frames without drawing them.
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until the condition holds, and returns false if it does not in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Runs a frame and draws it. `Screen::SetSize` chooses the size.
    void Draw() { RunFrame(true); }
    /// These run and draw a frame, and tell of it.
    Bitmap Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);
    int CountDrawCalls();

    /// A finger goes down, moves or lifts at a screen point, and a frame runs.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    /// Goes through the real hit testing: what covers the point or the node gets the tap.
    void Tap(Vec2 point);
    void Tap(const Node& node) { Tap(node.rect.World().Center()); }
    /// Presses, moves evenly over that many frames, and lifts while still moving.
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    /// Instantiates a template written in the test.
    Node& Make(std::string_view json, Node* parent = nullptr);

    LogCapture log;
    FakeHost host;
    std::optional<Engine> engine;
    double frameSeconds = 1.0 / 60;

protected:
    void RunFrame(bool draw);
};

}  // namespace velmoria
