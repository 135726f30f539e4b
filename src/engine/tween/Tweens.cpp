#include "engine/tween/Tweens.h"

#include <algorithm>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/tween/Timeline.h"

namespace velmoria::Tweens {
namespace {

struct Started {
    std::vector<std::shared_ptr<Timeline>> timelines;
};

bool RunsByItself(const std::shared_ptr<Timeline>& timeline) {
    return !timeline->isStep && !timeline->completed && timeline->Alive();
}

const std::shared_ptr<Timeline>& Add() {
    return PerRun<Started>().timelines.emplace_back(std::make_shared<Timeline>());
}

void Advance(Timeline& timeline, float seconds) {
    timeline.elapsed += seconds;
    try {
        timeline.Seek(timeline.elapsed, timeline);
    } catch (...) {
        timeline.killed = true;  // or it would fail again in every frame
        Log::Exception();
    }
}

}  // namespace

Tween Start(const Object& target, float seconds, std::function<Timeline::Applier()> begin) {
    const auto& timeline = Add();
    timeline->target = target;
    timeline->length = std::max(0.0f, seconds);
    timeline->begin = std::move(begin);
    return Tween(timeline);
}

Tween Sequence() {
    return Tween(Add());
}

void Kill(const Object& target) {
    for (const auto& timeline : PerRun<Started>().timelines) {
        if (!timeline->isStep && timeline->target.To(target)) timeline->killed = true;
    }
}

std::size_t LiveCount() {
    return std::ranges::count_if(PerRun<Started>().timelines, RunsByItself);
}

void Update(float deltaTime, float unscaledDeltaTime) {
    auto& timelines = PerRun<Started>().timelines;
    // Tweens that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        if (!RunsByItself(timelines[i])) continue;
        Advance(*timelines[i], timelines[i]->unscaled ? unscaledDeltaTime : deltaTime);
    }

    // What an ended tween has captured may start or kill tweens as it goes, so it goes last.
    std::vector<std::shared_ptr<Timeline>> ended;
    for (auto& timeline : timelines) {
        if (!RunsByItself(timeline)) ended.push_back(std::move(timeline));
    }
    std::erase(timelines, nullptr);
}

}  // namespace velmoria::Tweens
