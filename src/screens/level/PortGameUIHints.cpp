// Points an idle player to one of the props.
#include <numeric>

#include "engine/host/Host.h"
#include "engine/scene/Time.h"
#include "screens/Pulse.h"
#include "screens/level/LevelProp.h"
#include "screens/level/PortGameUI.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

// Counts idle time and, after each full period, lights the hint of one prop drawn by weight. The
// hint nodes pulse from the start, so showing one is only a matter of activating it. Bucket taps
// and granted props call HidePropHints, which also restarts the clock.
constexpr int IdleSecondsConstant = 5;
constexpr int DefaultIdleSeconds = 10;
constexpr int HintWeightsConstant = 6;

constexpr float PulseSeconds = 1;

}  // namespace

void PortGameUI::InitializePropHints() {
    HidePropHints();
    for (const LevelProp& prop : LevelProps) {
        if (Node* hint = HintNode(prop)) {
            Pulse(*hint, PulseSeconds, Ease::Linear, Ease::Linear).SetLink(*hint);
        }
    }
}

void PortGameUI::HidePropHints() {
    hintClock = 0;
    ShowPropHint(nullptr);
}

void PortGameUI::TickPropHint() {
    // The clock stands still here but keeps its value, so a pause does not restart the wait.
    if (!HasProps() || !IsRunning() || selectingProp != PropAim::None) return;
    hintClock += Time::Delta();
    const int period = PortConfig::Constant(IdleSecondsConstant, DefaultIdleSeconds, 0);
    if (hintClock < static_cast<float>(period)) return;
    hintClock = 0;
    ShowPropHint(PickHintedProp());
}

/// A weighted draw among the props that could be used now.
const LevelProp* PortGameUI::PickHintedProp() const {
    std::array<int, LevelProps.size()> weights{};
    for (int i = 0; i < std::ssize(LevelProps); ++i) {
        if (!LevelProps[i].IsUsable(*session_)) continue;
        // The last argument selects the prop's own weight; a prop without one gets 0 and is not
        // drawn.
        weights[i] = PortConfig::Constant(HintWeightsConstant, 0, i);
    }
    const int total = std::reduce(weights.begin(), weights.end());
    // Nothing usable means no draw, and the null result hides the hints.
    if (total <= 0) return nullptr;
    int draw = SharedRandom().Next(total);
    for (int i = 0; i < std::ssize(LevelProps); ++i) {
        // With weights 3, 0 and 2, draws 0 to 2 pick the first prop and 3 to 4 the third.
        draw -= weights[i];
        if (draw < 0) return &LevelProps[i];
    }
    return nullptr;
}

void PortGameUI::ShowPropHint(const LevelProp* hinted) {
    for (const LevelProp& prop : LevelProps) {
        // Compares addresses, so hinted must point into LevelProps itself, not to a copy.
        if (Node* hint = HintNode(prop)) hint->SetActive(&prop == hinted);
    }
}

Node* PortGameUI::HintNode(const LevelProp& prop) const {
    return PortUIBinding::Node(PortUIBinding::Node(GetNode(), prop.name), "useHintNode", {"hint"});
}

}  // namespace velmoria
