// One run of the engine, and the order of its frame. When it goes, so does all per-run state.
#pragma once

#include "engine/host/Host.h"

namespace velmoria {

class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame. Leaving out the drawing changes nothing that game code can see.
    void Frame(bool draw = true);

    /// The application went to the background, or came back.
    void SetPaused(bool paused);

private:
    bool paused_ = false;
};

}  // namespace velmoria
