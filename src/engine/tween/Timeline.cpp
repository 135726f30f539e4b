#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"

namespace velmoria {
namespace {

// Sums of frame times fall a hair short of round numbers; that must not cost a frame.
constexpr double Slack = 1e-6;

/// Takes a copy, because a callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback) Guarded(callback);
}

}  // namespace

double Timeline::TotalTime() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + length * loops;
}

bool Timeline::Alive() const {
    if (killed || target.Broken() || link.Broken()) return false;
    return std::all_of(steps.begin(), steps.end(),
                       [](const Step& step) { return step.timeline->Alive(); });
}

void Timeline::Seek(double time, const Timeline& root) {
    if (completed || time + Slack < delay || !root.Alive()) return;
    const bool ends = time + Slack >= TotalTime();
    const double running = std::max(time - delay, 0.0);

    // Of several loops that pass within one frame only the first is played out.
    const double loop = length <= 0 ? 0 : ends ? loops - 1 : std::floor(running / length);
    if (loop > loop_) {
        Show(length, root);
        if (!root.Alive()) return;
        Rewind();
        loop_ = loop;
    }
    // A sequence with an endless step has an infinite length, which must not be multiplied by 0.
    Show(ends ? length : running - (loop > 0 ? loop * length : 0), root);

    if (root.Alive()) Call(onUpdate);
    if (ends && root.Alive()) {
        completed = true;
        Call(onComplete);
    }
}

void Timeline::Show(double timeInLoop, const Timeline& root) {
    if (begin) {
        if (!apply_) apply_ = begin();
        apply_(Eased(ease, length > 0 ? static_cast<float>(timeInLoop / length) : 1));
    }
    // By index, because a callback may append to its own sequence.
    for (std::size_t i = 0; i < steps.size(); ++i) {  // NOLINT(modernize-loop-convert)
        steps[i].timeline->Seek(timeInLoop - steps[i].start, root);
    }
}

void Timeline::Rewind() {
    completed = false;
    loop_ = 0;
    if (apply_) apply_(0);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->timeline->Rewind();
}

}  // namespace velmoria
