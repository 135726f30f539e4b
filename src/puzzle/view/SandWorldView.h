// Shows a game session as a 3D scene in a raw image, and turns taps on that image into selections.
// It never changes the rules: it reads the session every frame and answers its geometry hooks.
#pragma once

#include <memory>
#include <string_view>

#include "base/Event.h"
#include "base/Math.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "puzzle/view/PropAim.h"

namespace velmoria {

class Camera;
class CanvasCamera;
class RawImage;
class SandBoardTexture;
class SandGameSession;
class WorldAssets;
struct SandBucket;

class SandWorldView : public Component {
public:
    SandWorldView();
    ~SandWorldView() override;

    /// Returns at once; `IsReady` follows when the assets have loaded, and never if one fails.
    /// A session that is initialised anew has new buckets, and must be bound anew.
    void Bind(std::shared_ptr<SandGameSession> session, Node* gameRoot, RawImage* worldImage);
    bool IsReady() const { return bound_; }

    /// These are null while unbound.
    SandGameSession* Session() const;
    Camera* WorldCamera() const;
    RawImage* WorldImage() const;
    /// The image of a prop's possible targets. It starts as the world image's next sibling.
    RawImage* WorldHighlightImage() const;

    /// The bucket's object, if it has one.
    Node* GetBucketTransform(const SandBucket& bucket) const;
    /// Where its object is, or where it would be.
    Vec3 GetWorldPosition(const SandBucket& bucket) const;
    Vec2 WorldToUIScreen(Vec3 world) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    /// The picture column under a bucket, which may lie beside the picture.
    int BoardColumn(const SandBucket& bucket) const;
    Vec3 CellToWorld(IVec2 cell) const;
    Vec3 KeyInventoryWorldPosition() const;

    /// Returns whether a bucket was hit.
    bool HandleScreenClick(Vec2 screen);

    /// To be set before binding.
    Ref<SandBoardTexture> BoardView;
    Ref<CanvasCamera> UICamera;
    Ref<Node> KeyInventoryUITransform;

    /// Whether a tapped bucket is also offered to the session.
    bool AutoSelect = true;
    PropAim PropSelectionMode = PropAim::None;

    Event<SandBucket&> BucketClicked;
    Event<> ProjectionChanged;
    /// A sound's name and its least interval. A handler takes the audio manager's place.
    Event<std::string_view, float> SoundRequested;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Binding;

    void Connect(SandGameSession& session);
    Task<> FinishBinding();
    void ClearBinding();
    void Synchronize();
    void UpdateProjection();

    std::unique_ptr<WorldAssets> assets_;
    std::unique_ptr<Binding> binding_;
    Task<> loading_;
    bool bound_ = false;
};

}  // namespace velmoria
