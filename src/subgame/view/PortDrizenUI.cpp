/*
 * Drives a running level frame by frame and decides when the player may act. Update steps the
 * simulation, redraws the board and counts the score up, then declares victory once the sand is
 * still and the shown score has caught up. IsRunning guards the entry points, so the simulation is
 * not touched before StartUp has built it. Pausing, a popup state and the request number keep late
 * answers from disturbing play.
 */
#include "subgame/view/PortDrizenUI.h"

#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "screens/popups/AdPlacement.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {

void PortDrizenUI::Init(const Args&) {
    StartUp();
}

void PortDrizenUI::BeforeClose() {
    ready = false;
    // StartUp checks this after its loads and Ask before each answer, so neither acts on a closed
    // view. The new request number does the same for a pending video.
    closing = true;
    ++adRequest;
    textures.clear();
    boardTexture.reset();
}

void PortDrizenUI::Update() {
    if (!IsRunning()) return;
    Simulation->Tick(Time::Delta());
    // Falling shapes are painted over the board, so it is redrawn each frame while there are any,
    // even if Version stands still.
    if (Simulation->Version != lastVersion || !Simulation->Drops.empty()) RenderBoard();
    CountUp(Time::Delta());

    if (!HasReachedTarget() || Simulation->Animating()) return;
    // Blocks further drops while the count-up runs, which can take a few more frames.
    victoryPending = true;
    if (displayScore >= static_cast<float>(TargetScore)) Victory();
}

bool PortDrizenUI::CanDrag() const {
    return IsRunning() && !victoryPending && !Simulation->GameOver;
}

bool PortDrizenUI::Drop(int index, int column) {
    if (!CanDrag() || !Simulation->Drop(index, column, 0)) return false;
    RenderShapes();
    return true;
}

void PortDrizenUI::RequestShapeRefresh() {
    if (!CanDrag() || Simulation->Animating()) return;
    paused = true;
    const auto answer = [this, request = ++adRequest, simulation = Simulation.get(),
                         generation = PortUIFlow::Generation()](bool watched) {
        // An answer counts only for the latest request, in the same flow generation, with the
        // level still in play on the same simulation.
        if (adRequest != request || PortUIFlow::Generation() != generation) return;
        if (state != State::InGame || Simulation.get() != simulation) return;
        paused = false;
        // Uses the request up, so a second call of the same answer does nothing.
        ++adRequest;
        if (!watched) return;
        Simulation->NextShapes();
        RenderShapes();
    };
    PortUIFlow::RewardVideo(AdPlacement::SubGameShapes, TiedTo(*this, answer));
}

float PortDrizenUI::ShapeWidth(int index) const {
    return Simulation->GridSize * static_cast<float>(Simulation->Shapes.at(index)->Width);
}

float PortDrizenUI::Progress(float score) const {
    // A target of zero or less counts as reached, which also avoids a division by zero. A score of
    // 1500 out of 5000 gives 0.3.
    return TargetScore > 0 ? Clamp01(score / static_cast<float>(TargetScore)) : 1;
}

}  // namespace velmoria
