// A named list of asynchronous steps, run in sequence or all at once. Keep the queue until its run
// has ended: the continuations of one that has gone do nothing.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "base/Ref.h"

namespace velmoria {

class QueueUtils : public Object {
public:
    using Done = std::function<void()>;
    /// A step calls its continuation once, when it has finished.
    using Step = std::function<void(Done)>;

    explicit QueueUtils(std::string name) : taskName(std::move(name)) {}

    void Eenqueue(Step action) { actionList.push_back(std::move(action)); }
    /// Ignored while a run goes on. A run in sequence consumes the steps.
    void asynRun(bool isSeq);
    /// Calls each step with an empty continuation, and ends.
    void syncRun();

    /// The real time that the last run took, in seconds, while `isDebugTime` is set.
    double Elapsed() const { return sw.stopped - sw.started; }

    const std::string taskName;
    /// Called when a run ends.
    Done callback;
    bool isDebugTime = true;

private:
    struct Stopwatch {
        double started = 0;
        double stopped = 0;
    };

    void BeginRun();
    void RunNext();
    void RunAll();
    void EndRun();

    std::deque<Step> actionList;
    bool isRun = false;
    Stopwatch sw;
};

}  // namespace velmoria
