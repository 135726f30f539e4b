// One run of the engine, and the order of its frame. When it goes, so does all per-run state.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/Input.h"

namespace velmoria {

class Display;

class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    void OpenWindow(const std::string& title, std::string_view iconAddress);
    /// Runs frames in the open window until it is closed or the process is asked to end.
    void Run();
    /// The window, or else an off-screen display that is made on first use.
    Display& GetDisplay();

    /// Queues input for the next frame.
    void Send(InputEvent event) { input_.push_back(std::move(event)); }
    /// Runs one frame. Leaving out the drawing changes nothing that game code can see.
    void Frame(bool draw = true);

    /// The application went to the background, or came back.
    void SetPaused(bool paused);

private:
    std::unique_ptr<Display> display_;
    std::vector<InputEvent> input_;
    bool paused_ = false;
};

}  // namespace velmoria
