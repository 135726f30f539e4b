// Where things are between the world, the screen and the picture, and what a tap hits.
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandBoardTexture.h"
#include "puzzle/view/SandBucketHit.h"
#include "puzzle/view/SandWorldViewBinding.h"

namespace velmoria {
namespace {

/// A bucket reaches for the sand this many pixels to its left...
constexpr float ColumnShift = 20;
/// ...and a grain sets out this many above its cell.
constexpr float GrainLift = 20;
/// What flies between the UI and the scene does so at this height.
constexpr float FlightHeight = 3;
constexpr Vec3 DefaultKeyInventory{0, FlightHeight, -3};

constexpr float TapRange = 300;
constexpr float RefusalInterval = 0.05f;

}  // namespace

Node* SandWorldView::GetBucketTransform(const SandBucket& bucket) const {
    const BucketView* view = binding_ ? binding_->buckets.Find(bucket) : nullptr;
    return view ? &view->GetObject() : nullptr;
}

Vec3 SandWorldView::GetWorldPosition(const SandBucket& bucket) const {
    return binding_ ? binding_->buckets.PositionOf(bucket) : Vec3(0);
}

Vec2 SandWorldView::WorldToUIScreen(Vec3 world) const {
    return binding_ ? binding_->projection.WorldToUIScreen(world) : Vec2(0);
}

Vec2 SandWorldView::ScreenToViewport(Vec2 screen) const {
    return binding_ ? binding_->projection.ScreenToViewport(screen) : Vec2(0);
}

int SandWorldView::BoardColumn(const SandBucket& bucket) const {
    // In a window of less than one pixel to the canvas unit the shift shrinks with the scene. At
    // its full length it would put the picture's last columns beyond the end of the belt.
    const Node& board = BoardView->GetNode();
    const Vec2 shift(ColumnShift * std::min(1.0f, CanvasScaleAt(board)), 0);
    const float x = ScreenToLocal(board, WorldToUIScreen(GetWorldPosition(bucket)) - shift).x;
    const Rect& picture = board.rect.Local();
    const auto columns = static_cast<float>(Session()->Target.Board->Width());
    return FloorToInt((x - picture.x) / picture.width * columns);
}

Vec3 SandWorldView::CellToWorld(IVec2 cell) const {
    const Vec2 screen = WorldToScreen(BoardView->CellWorldPosition(cell));
    return binding_->projection.ScreenToPlane(screen + Vec2(0, GrainLift), FlightHeight);
}

Vec3 SandWorldView::KeyInventoryWorldPosition() const {
    if (!KeyInventoryUITransform || !WorldCamera()) return DefaultKeyInventory;
    const Vec2 screen = WorldToScreen(KeyInventoryUITransform->transform.Position());
    return binding_->projection.ScreenToPlane(screen, FlightHeight);
}

bool SandWorldView::HandleScreenClick(Vec2 screen) {
    if (!bound_ || !WorldCamera()) return false;
    const auto hit = Raycast(WorldCamera()->ViewportToRay(ScreenToViewport(screen)), TapRange);
    const auto* marker = hit ? hit->collider->GetNode().Get<SandBucketHit>() : nullptr;
    if (!marker || !marker->Bucket) return false;

    // A handler may change AutoSelect, which counts from the next tap on, or end the binding.
    SandBucket& bucket = *marker->Bucket;
    const bool select = AutoSelect;
    const Ref<Binding> binding = *binding_;
    const std::shared_ptr<SandGameSession> session = binding->session;
    BucketClicked.Raise(bucket);
    if (!select || !binding) return true;

    binding->buckets.promptedBucket = nullptr;
    if (session->Select(&bucket)) return true;
    if (BucketView* view = binding->buckets.Find(bucket)) view->RefuseTap();
    binding->effects.PlaySound("wufashanzhen", RefusalInterval);
    return true;
}

}  // namespace velmoria
