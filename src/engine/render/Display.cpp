#include "engine/render/Display.h"

#include <utility>

#include "engine/host/Screen.h"
#include "engine/render/CameraRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuWarmUp.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {

Display::Display(Window::Kind kind, const std::string& title)
    : window_(kind, title),
      cameras_(std::make_unique<CameraRenderer>(gpu_)),
      list_(std::make_unique<DrawList>()),
      warmUp_(std::make_unique<GpuWarmUp>()) {
    if (kind == Window::Kind::Offscreen) offscreen_ = std::make_unique<RenderTexture>(1, 1);
    warmUp_->Add([this](Gpu&) { cameras_->WarmUp(); });
}

Display::~Display() = default;

void Display::Draw(Color background, const std::function<void(DrawList&)>& paint) {
    // Not before the first picture, which would then come later.
    if (std::exchange(drewFirst_, true)) warmUp_->Step(gpu_);
    gpu_.ResetDrawCalls();
    cameras_->DrawAll();

    list_->Begin(Screen::Size());
    paint(*list_);
    if (offscreen_) offscreen_->Resize(Screen::Width(), Screen::Height());
    list_->DrawAlone(gpu_, offscreen_.get(), background);
}

bool Display::IsWarm() const {
    return warmUp_->IsDone();
}

Bitmap Display::Capture() {
    gpu_.SetTarget(offscreen_.get());
    return gpu_.ReadPixels();
}

}  // namespace velmoria
