#include "engine/render/Display.h"

#include "engine/host/Screen.h"
#include "engine/render/CameraRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {

Display::Display(Window::Kind kind, const std::string& title)
    : window_(kind, title),
      cameras_(std::make_unique<CameraRenderer>(gpu_)),
      list_(std::make_unique<DrawList>()) {
    if (kind == Window::Kind::Offscreen) offscreen_ = std::make_unique<RenderTexture>(1, 1);
}

Display::~Display() = default;

void Display::Draw(Color background, const std::function<void(DrawList&)>& paint) {
    // The software renderer compiles the cameras' erasing and ink when it first meets them; done
    // in the second frame, behind the loading screen, that is not paid for when a level first
    // shows, nor holds up the first picture.
    if (frames_ < 2 && ++frames_ == 2) cameras_->WarmUp();
    gpu_.ResetDrawCalls();
    gpu_.UploadChanged();
    cameras_->CollectAll();

    list_->Begin(Screen::Size());
    paint(*list_);
    if (offscreen_) offscreen_->Resize(Screen::Width(), Screen::Height());
    list_->DrawAlone(gpu_, offscreen_.get(), background, [&] { cameras_->DrawAll(); });
}

Bitmap Display::Capture() {
    gpu_.SetTarget(offscreen_.get());
    return gpu_.ReadPixels();
}

}  // namespace velmoria
