/*
 * Renders the 3D scene into textures that UI images show, and converts points between the world,
 * the screen and the camera's viewport. The constructor picks the world camera, switches the
 * others off and, if there is an image too, sets up the targets and the optional highlight pair.
 * Update then fits targets and cameras to the image's size whenever that changes, and the
 * destructor detaches the targets and puts the world camera's size back.
 */
#include "puzzle/view/WorldProjection.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenSpace.h"
#include "puzzle/view/PropAim.h"
#include "puzzle/view/WorldNodes.h"

namespace velmoria {
namespace {

/// The image that the cameras are framed for.
constexpr IVec2 AuthoredSize{750, 1334};
constexpr float LongestTargetSide = 2048;
constexpr float LeastSizeChange = 0.01f;
constexpr std::uint32_t HighlightMask = 1u << HighlightLayer;

void RenderInto(RawImage& image, Camera& camera, std::string name) {
    camera.targetTexture = std::make_shared<RenderTexture>(AuthoredSize.x, AuthoredSize.y);
    camera.targetTexture->name = std::move(name);
    camera.aspect = static_cast<float>(AuthoredSize.x) / AuthoredSize.y;
    camera.clearColor = Color::Clear;
    image.SetTexture(camera.targetTexture);
}

// Copies the layout but no components. As the next sibling with the same rect, the twin lines up
// with the original point for point.
Node& MakeTwin(const Node& original, std::string name) {
    Node& twin = Node::Create(std::move(name), original.Parent());
    twin.SetSiblingIndex(original.SiblingIndex() + 1);
    twin.layer = original.layer;
    twin.rect.SetAnchors(original.rect.AnchorMin(), original.rect.AnchorMax());
    twin.rect.SetPivot(original.rect.Pivot());
    twin.rect.SetSizeDelta(original.rect.SizeDelta());
    twin.transform.SetLocalPosition(original.transform.LocalPosition());
    twin.transform.SetLocalRotation(original.transform.LocalRotation());
    twin.transform.SetLocalScale(original.transform.LocalScale());
    return twin;
}

}  // namespace

WorldProjection::WorldProjection(Node& root, RawImage* worldImage)
    : worldCamera_(WorldNodes::FieldComponent<Camera>(root, "cameraDefault")),
      worldImage_(worldImage) {
    if (!worldCamera_) worldCamera_ = root.GetInChildren<Camera>();
    for (Camera* camera : root.GetAllInChildren<Camera>()) {
        camera->SetEnabled(worldCamera_ == camera);
    }
    if (!IsShown()) return;

    // Update scales from this value, so it has to be read before the camera's size is first
    // changed.
    originalOrthoHeight_ = worldCamera_->orthographicSize;
    RenderInto(*worldImage_, *worldCamera_, "Pelora Original 3D Camera");
    worldImage_->raycastTarget = true;
    if (auto* camera = WorldNodes::FieldComponent<Camera>(root, "cameraHighlight")) {
        AddHighlight(*camera);
    }
}

WorldProjection::~WorldProjection() {
    if (IsShown()) {
        // The next binding of this root takes the size it finds for the authored one.
        worldCamera_->orthographicSize = originalOrthoHeight_;
        worldCamera_->targetTexture = nullptr;
    }
    if (worldImage_) worldImage_->SetTexture(nullptr);
    ShowHighlight(false);
    if (highlightCamera_) highlightCamera_->targetTexture = nullptr;
    if (highlightImage_) highlightImage_->GetNode().Destroy();
}

bool WorldProjection::Update() {
    if (!IsShown()) return false;
    const Vec2 size = worldImage_->GetNode().rect.Size();
    if (size.x <= 0 || size.y <= 0) return false;
    // The stored size starts at zero, so the first real size gets through.
    if (glm::distance(size, projectionSize_) < LeastSizeChange) return false;
    projectionSize_ = size;

    // Scales both sides alike, so the aspect stays: 1500 by 3000 becomes 1024 by 2048. Smaller
    // images keep their size.
    const Vec2 texels = size * std::min(1.0f, LongestTargetSide / std::max(size.x, size.y));
    for (Camera* camera : {worldCamera_.Get(), highlightCamera_.Get()}) {
        if (!camera) continue;
        camera->targetTexture->Resize(std::max(1, RoundToInt(texels.x)),
                                      std::max(1, RoundToInt(texels.y)));
        camera->aspect = size.x / size.y;
        // The camera's size grows with the image's height: at 2668, twice the authored 1334, it
        // doubles. The highlight camera takes the world camera's value so that both pictures
        // match.
        camera->orthographicSize = size.y * originalOrthoHeight_ / AuthoredSize.y;
    }
    return true;
}

void WorldProjection::ShowHighlight(bool shown) {
    if (highlightCamera_) highlightCamera_->SetEnabled(shown);
    if (highlightImage_) highlightImage_->GetNode().SetActive(shown);
}

Vec2 WorldProjection::WorldToUIScreen(Vec3 world) const {
    const Vec2 viewport(worldCamera_ ? worldCamera_->WorldToViewport(world) : Vec3(0));
    if (!worldImage_) return viewport * Screen::Size();
    const Node& image = worldImage_->GetNode();
    // The viewport runs from 0 to 1 across the image, so (0.5, 0.5) lands in its centre.
    // ScreenToViewport is the way back.
    return LocalToScreen(image, image.rect.Local().PointAt(viewport));
}

Vec2 WorldProjection::ScreenToViewport(Vec2 screen) const {
    if (!worldImage_) return screen / Screen::Size();
    const Node& image = worldImage_->GetNode();
    return (ScreenToLocal(image, screen) - image.rect.Local().Min()) / image.rect.Size();
}

Vec3 WorldProjection::ScreenToPlane(Vec2 screen, float height) const {
    const Ray ray = worldCamera_->ViewportToRay(ScreenToViewport(screen));
    // A ray level with the plane would mean dividing by almost zero, so its origin is returned.
    if (std::abs(ray.direction.y) <= std::numeric_limits<float>::epsilon()) return ray.origin;
    // From a height of 10 with a direction y of -0.5, height 0 is reached after 20 units. A plane
    // behind the camera gives a negative distance, which is raised to 0.
    return ray.PointAt(std::max(0.0f, (height - ray.origin.y) / ray.direction.y));
}

void WorldProjection::AddHighlight(Camera& camera) {
    highlightCamera_ = camera;
    highlightImage_ = MakeTwin(worldImage_->GetNode(), "Original3DHighlight").Add<RawImage>();
    highlightImage_->raycastTarget = false;
    RenderInto(*highlightImage_, camera, "Pelora Original Highlight Camera");
    camera.cullingMask = HighlightMask;
    // The masks split the scene, so that nothing on the highlight layer is drawn twice. While the
    // highlight is hidden, neither of the two cameras draws that layer.
    worldCamera_->cullingMask &= ~HighlightMask;
    ShowHighlight(false);
}

}  // namespace velmoria
