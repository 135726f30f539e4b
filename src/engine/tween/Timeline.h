// What a `Tween` is a handle to: one changing value, or a sequence of further timelines.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "engine/tween/Ease.h"

namespace velmoria {

struct Timeline {
    /// Shows the value at an eased progress.
    using Applier = std::function<void(float)>;

    struct Step {
        double start = 0;
        std::shared_ptr<Timeline> timeline;
    };

    /// From the start to the end of the last loop; infinite for an endless one.
    double TotalTime() const;
    /// Not ended, and neither a target nor a link has gone.
    bool Alive() const;
    /// Moves forward to `time` since the start. Stops as soon as a callback ends `root`.
    void Seek(double time, const Timeline& root);

    /// Reads the start value, when the timeline first moves.
    std::function<Applier()> begin;
    std::vector<Step> steps;
    double lastAppended = 0;
    double length = 0;
    double delay = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    Tie target;
    Tie link;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    double elapsed = 0;
    bool isStep = false;
    bool killed = false;
    bool completed = false;

private:
    void Show(double timeInLoop, const Timeline& root);
    void Rewind();

    Applier apply_;
    double loop_ = 0;
};

}  // namespace velmoria
