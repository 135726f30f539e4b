#include "engine/host/Window.h"

#include <string_view>

#include <SDL.h>

#include "base/Log.h"
#include "engine/host/DriverCache.h"
#include "engine/host/Screen.h"
#include "engine/render/Bitmap.h"

namespace velmoria {
namespace {

constexpr IVec2 DesignSize(750, 1334);
constexpr IVec2 MinimumSize = {270, 480};
// Leaves room for the title bar, which the desktop's usable area does not account for.
constexpr float DesktopShare = 0.92f;

IVec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return DesignSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) * DesktopShare / Vec2(DesignSize);
    return glm::round(Vec2(DesignSize) * std::min({room.x, room.y, 1.0f}));
}

void AskForGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

/// SDL's video system, for as long as a window needs it.
class Window::Video {
public:
    explicit Video(Kind kind) {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (kind == Kind::Offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // The driver reads its settings once, when SDL first loads it.
        DriverCache::KeepOffAFullDisk();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("No display was found: {}", SDL_GetError());

        // Without a display SDL falls back on its off-screen driver, where nobody could play.
        const bool fellBack = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
                              !SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (fellBack) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            Fail("No display was found.");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(Kind kind, const std::string& title)
    : video_(std::make_unique<Video>(kind)),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    AskForGlEs3();
    const IVec2 size = kind == Kind::Desktop ? SizeThatFitsDesktop() : IVec2(1);
    window_.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("OpenGL ES 3 is not available: {}", SDL_GetError());
    if (kind == Kind::Offscreen) return;

    SDL_SetWindowMinimumSize(window_.get(), MinimumSize.x, MinimumSize.y);
    // Where it can, a late frame is shown at once and does not wait for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    MeasureScreen();
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
    // SDL only reads the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
        icon.Width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::MeasureScreen() {
    IVec2 size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    Screen::SetSize(std::max(size.x, 1), std::max(size.y, 1));
}

}  // namespace velmoria
