// Carries the 3D scene into the UI: the cameras, their render targets and the images that show
// them, and the way of a point between the world and the screen.
#pragma once

#include <memory>

#include "base/Math.h"
#include "base/Ref.h"

namespace velmoria {

class Camera;
class Node;
class RawImage;

class WorldProjection {
public:
    /// Without a camera under `root`, or without an image, nothing is shown.
    WorldProjection(Node& root, RawImage* worldImage);
    WorldProjection(const WorldProjection&) = delete;
    WorldProjection& operator=(const WorldProjection&) = delete;
    ~WorldProjection();

    /// Follows the image's size, and returns whether that changed anything. An image unit always
    /// covers the same length of the world: a taller image shows more, not larger.
    bool Update();
    void ShowHighlight(bool shown);

    Vec2 WorldToUIScreen(Vec3 world) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    /// The point at that height which is seen at `screen`. Needs the camera.
    Vec3 ScreenToPlane(Vec2 screen, float height) const;

    bool IsShown() const { return worldCamera_ && worldImage_; }
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    RawImage* WorldImage() const { return worldImage_.Get(); }
    RawImage* HighlightImage() const { return highlightImage_.Get(); }

private:
    void AddHighlight(Camera& camera);

    Ref<Camera> worldCamera_;
    Ref<Camera> highlightCamera_;
    Ref<RawImage> worldImage_;
    Ref<RawImage> highlightImage_;
    float originalOrthoHeight_ = 0;
    Vec2 projectionSize_{0};
};

}  // namespace velmoria
