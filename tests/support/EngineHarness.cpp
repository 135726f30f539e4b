#include "support/EngineHarness.h"

#include "base/PerRun.h"
#include "engine/assets/Template.h"
#include "engine/async/Worker.h"

namespace velmoria {

void EngineHarness::StartEngine() {
    engine.reset();
    host.bridge.DropAnswers();
    engine.emplace(host);
}

void EngineHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(false);
}

void EngineHarness::StepSeconds(double seconds) {
    Step(RoundToInt(seconds / frameSeconds));
}

bool EngineHarness::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = host.SteadySeconds() + seconds;
    while (!condition()) {
        if (host.SteadySeconds() >= deadline) return false;
        Step();
    }
    return true;
}

Node& EngineHarness::Make(std::string_view json, Node* parent) {
    return Template(Json::ParseWithComments(json), "a test's template").Instantiate(parent);
}

void EngineHarness::RunFrame(bool draw) {
    PerRun<Worker>().FinishAll();
    host.Advance(frameSeconds);
    engine->Frame(draw);
}

}  // namespace velmoria
