// The portrait window with its OpenGL ES 3 context, and the events that come through it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Input.h"

struct SDL_Window;
union SDL_Event;

namespace velmoria {

class Bitmap;

class Window {
public:
    enum class Kind : std::uint8_t {
        Desktop,    ///< Fits the desktop, and keeps `Screen` at its size.
        Offscreen,  ///< Only a context, for drawing into textures. It needs no display.
    };

    /// Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    Window(Kind kind, const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Bitmap& icon);

    /// Takes in all that happened since the last call, and returns the player's part of it.
    std::vector<InputEvent> Poll();
    /// Sleeps until there is something to poll.
    void WaitForEvent();
    /// Minimised, or sent to the background of a phone.
    bool IsHidden() const { return hidden_; }
    /// Closed by the player, or asked to end by the system.
    bool IsClosed() const { return closed_; }

    void Present();

private:
    class Video;

    void Handle(const SDL_Event& event, std::vector<InputEvent>& input);
    void HandleFinger(const SDL_Event& event, std::vector<InputEvent>& input);
    Vec2 MousePosition(int x, int y) const;
    void MeasureScreen();

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    /// The system's number for each finger that is down, at the index of its pointer id.
    std::vector<std::optional<std::int64_t>> fingers_;
    bool hidden_ = false;
    bool closed_ = false;
};

}  // namespace velmoria
