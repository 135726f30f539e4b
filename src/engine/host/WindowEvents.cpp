/*
 * Turns SDL's event queue into the game's input events. Poll brings SDL's text input in line with
 * Screen::WantsText, then drains the queue through Handle, which appends player input or updates
 * the window's hidden and closed flags and the screen size. HandleFinger maps SDL's finger numbers
 * to small pointer ids kept in fingers_ between polls. SDL counts y downwards, so positions are
 * flipped on the way.
 */
#include <algorithm>

#include <SDL.h>

#include "engine/host/Screen.h"
#include "engine/host/Window.h"

namespace velmoria {
namespace {

using Phase = PointerInput::Phase;

// Covers editing keys only; typed characters arrive as SDL_TEXTINPUT. Key repeats are not filtered
// out, so holding Backspace goes on deleting.
std::optional<KeyInput> EditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return KeyInput::Backspace;
        case SDLK_DELETE: return KeyInput::Delete;
        case SDLK_LEFT: return KeyInput::Left;
        case SDLK_RIGHT: return KeyInput::Right;
        case SDLK_HOME: return KeyInput::Home;
        case SDLK_END: return KeyInput::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyInput::Enter;
        case SDLK_ESCAPE: return KeyInput::Escape;
        default: return std::nullopt;
    }
}

// Every move costs a hit test, and a fast mouse reports a dozen of them in one frame.
void AddMouseMove(std::vector<InputEvent>& input, Vec2 position) {
    // Only a move directly before this one is replaced, so the order around clicks survives: move
    // A, move B, down, move C becomes move B, down, move C.
    const auto* last = input.empty() ? nullptr : std::get_if<PointerInput>(&input.back());
    if (last && last->phase == Phase::Move && last->id == PointerInput::Mouse) input.pop_back();
    input.emplace_back(PointerInput{Phase::Move, PointerInput::Mouse, position});
}

}  // namespace

std::vector<InputEvent> Window::Poll() {
    // Comparing with SDL's own state means that text input is started or stopped only on a change.
    if (const bool wanted = Screen::WantsText(); wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    std::vector<InputEvent> input;
    for (SDL_Event event{}; SDL_PollEvent(&event) != 0;) Handle(event, input);
    return input;
}

void Window::WaitForEvent() {
    // A signal does not wake SDL's wait, and must not go unanswered for long.
    constexpr int LongestWaitMs = 200;
    // With a null event SDL leaves what it finds in the queue, for Poll to take.
    SDL_WaitEventTimeout(nullptr, LongestWaitMs);
}

void Window::Handle(const SDL_Event& event, std::vector<InputEvent>& input) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: closed_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND:
            hidden_ = true;
            // The fingers are lifted over another application, which keeps that to itself.
            for (int id = 0; id < std::ssize(fingers_); ++id) {
                // A Cancel carries no position of its own, only the default 0; the id tells which
                // pointer ended.
                if (fingers_[id]) input.emplace_back(PointerInput{Phase::Cancel, id});
            }
            // Later moves or lifts of these fingers are then unknown to HandleFinger, which
            // ignores them.
            fingers_.clear();
            break;
        case SDL_APP_DIDENTERFOREGROUND: hidden_ = false; break;
        case SDL_WINDOWEVENT:
            // Reads the window's present state instead of the kind of event, so any window event
            // brings the flag up to date.
            hidden_ = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
            MeasureScreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.emplace_back(
                PointerInput{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                             PointerInput::Mouse, MousePosition(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            AddMouseMove(input, MousePosition(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            input.emplace_back(WheelInput{MousePosition(event.wheel.mouseX, event.wheel.mouseY),
                                          {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event, input); break;
        case SDL_TEXTINPUT: input.emplace_back(TextInput{event.text.text}); break;
        case SDL_KEYDOWN:
            if (const auto key = EditingKey(event.key.keysym.sym)) input.emplace_back(*key);
            break;
        default: break;
    }
}

// A new finger gets the lowest free index as its id. With 0 and 1 down, lifting 0 and touching
// again gives 0 once more, while the other finger stays 1.
void Window::HandleFinger(const SDL_Event& event, std::vector<InputEvent>& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find(fingers_, std::optional(touch.fingerId));
    if (finger == fingers_.end()) {
        // A move or lift without a known touch, such as one cancelled earlier, is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        finger = std::ranges::find(fingers_, std::optional<std::int64_t>());
        // Adds an empty slot at the end; the returned iterator replaces the one that growing the
        // vector may invalidate.
        if (finger == fingers_.end()) finger = fingers_.emplace(finger);
        *finger = touch.fingerId;
    }
    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                        : event.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Move;
    // SDL gives touches as fractions of the window: (0.5, 0.25) on a 750 by 1334 screen becomes
    // (375, 1000.5).
    input.emplace_back(PointerInput{phase, static_cast<int>(finger - fingers_.begin()),
                                    Vec2(touch.x, 1 - touch.y) * Screen::Size()});
    // The slot is emptied, not erased, since erasing would shift the ids of the fingers after it.
    if (phase == Phase::Up) finger->reset();
}

// On a dense display the mouse counts in coarser units than the screen's pixels.
Vec2 Window::MousePosition(int x, int y) const {
    IVec2 size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // Aims at the middle of the mouse's unit: in a window 375 wide on a 750 pixel screen, x = 0
    // gives 0.5 / 375 * 750 = 1. The lower bound of 1 prevents a division by zero.
    return (Vec2(x, size.y - 1 - y) + 0.5f) / Vec2(glm::max(size, 1)) * Screen::Size();
}

}  // namespace velmoria
