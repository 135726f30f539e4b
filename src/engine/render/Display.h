// The window and all that draws into it. Off screen, a texture of the screen's size stands in
// for the window's own surface.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/host/Window.h"
#include "engine/render/Gpu.h"

namespace velmoria {

class CameraRenderer;
class DrawList;

class Display {
public:
    Display(Window::Kind kind, const std::string& title);
    ~Display();

    Window& GetWindow() { return window_; }
    Gpu& GetGpu() { return gpu_; }

    /// Draws the cameras and the screen with what `paint` adds to the list. The cameras draw
    /// once the screen has handed over what lies under their pictures, which the renderer
    /// rasterises meanwhile.
    void Draw(Color background, const std::function<void(DrawList&)>& paint);
    /// Whether the frame after the first has done the renderer's warm-up, which a steady frame
    /// does not have to do.
    bool IsWarm() const { return frames_ > 1; }
    /// What was drawn last, before it is presented.
    Bitmap Capture();

private:
    Window window_;
    Gpu gpu_;
    std::unique_ptr<RenderTexture> offscreen_;
    std::unique_ptr<CameraRenderer> cameras_;
    std::unique_ptr<DrawList> list_;
    int frames_ = 0;
};

}  // namespace velmoria
