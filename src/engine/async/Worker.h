// One background thread for decoding, so that no frame waits for a picture or a sound.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace velmoria {

class Job {
public:
    explicit Job(std::function<void()> work) : work_(std::move(work)) {}

    bool Done() const { return done_; }
    /// Does the work on this thread, or waits for the thread that has begun it.
    void Finish();
    /// Of a job that is done: throws what its work threw.
    void ThrowIfFailed() const;

private:
    std::function<void()> work_;
    std::once_flag once_;
    std::exception_ptr error_;
    std::atomic<bool> done_ = false;
};

class Worker {
public:
    /// `work` must own all it touches. It is skipped when the job is dropped before its turn.
    [[nodiscard]] std::shared_ptr<Job> Add(std::function<void()> work);
    /// Returns when every job is done, which makes a test's frames the same on every machine.
    void FinishAll();

private:
    void Run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The job at the front stays there while it runs.
    std::deque<std::weak_ptr<Job>> queue_;
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace velmoria
