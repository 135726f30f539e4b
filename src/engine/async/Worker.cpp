/*
 * Runs queued jobs one at a time on a background thread. A caller may also finish a job itself;
 * the once flag makes the work run once, and whoever comes second waits.
 */
#include "engine/async/Worker.h"

namespace velmoria {

void Job::Finish() {
    std::call_once(once_, [this] {
        try {
            work_();
        } catch (...) {
            error_ = std::current_exception();
        }
        work_ = nullptr;
        // Set last, so whoever sees it can already read `error_`.
        done_ = true;
    });
}

void Job::ThrowIfFailed() const {
    if (error_) std::rethrow_exception(error_);
}

std::shared_ptr<Job> Worker::Add(std::function<void()> work) {
    auto job = std::make_shared<Job>(std::move(work));
    const std::scoped_lock lock(mutex_);
    queue_.push_back(job);
    changed_.notify_all();
    return job;
}

void Worker::FinishAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty(); });
}

void Worker::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); }) &&
           !stop.stop_requested()) {
        if (const std::shared_ptr<Job> job = queue_.front().lock()) {
            lock.unlock();
            job->Finish();
            lock.lock();
        }
        // Removed only after the work, so that FinishAll does not return while a job still runs.
        queue_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace velmoria
