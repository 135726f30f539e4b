/*
 * Ties a session to the scene through one Binding, which is made and dropped as a whole. Bind
 * creates it, connects the session's hooks and starts loading; FinishBinding makes the belt, syncs
 * once and sets `bound_`, and only then does Update do its work. The projection does not wait for
 * that: it is brought up to date in Bind and in every late update.
 */
#include "puzzle/view/SandWorldView.h"

#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandBoardTexture.h"
#include "puzzle/view/SandWorldPointer.h"
#include "puzzle/view/SandWorldViewBinding.h"
#include "puzzle/view/WorldAssets.h"

namespace velmoria {
namespace {

// The prompt counts columns from 1, so 2 means Columns[1]. A number out of range or an empty
// column prompts nothing.
const SandBucket* PromptedBucket(const SandGameSession& session) {
    const int prompt = session.Level->prompt;
    if (prompt < 1 || prompt > std::ssize(session.Columns)) return nullptr;
    const SandGameSession::BucketList& column = session.Columns[prompt - 1];
    return column.empty() ? nullptr : column.front();
}

}  // namespace

// The hooks hold addresses of the bucket views or of the world view, so a call after this would
// reach objects that are gone. The members outlive this body, so `session` can still be used here.
SandWorldView::Binding::~Binding() {
    session->BucketWorldPosition = nullptr;
    session->GetLockAnimationDuration = nullptr;
    session->GetBoardColumn = nullptr;
    session->CellToWorld = nullptr;
}

SandWorldView::SandWorldView() : assets_(std::make_unique<WorldAssets>()) {}

// Defaulted here because the header only declares Binding and WorldAssets, and a unique_ptr needs
// the whole type to delete it.
SandWorldView::~SandWorldView() = default;

void SandWorldView::Bind(std::shared_ptr<SandGameSession> session, Node* gameRoot,
                         RawImage* worldImage) {
    // The old binding goes first, even when the arguments turn out unusable; the view is then left
    // unbound.
    ClearBinding();
    if (!session || !session->Level || !gameRoot) return;
    if (const auto* canvas = GetNode().GetInParent<Canvas>(); canvas && !UICamera) {
        UICamera = canvas->camera;
    }
    binding_ = std::make_unique<Binding>(*this, std::move(session), *gameRoot, worldImage);
    if (binding_->projection.IsShown()) {
        worldImage->GetNode().GetOrAdd<SandWorldPointer>().View = *this;
    }
    Connect(*binding_->session);
    loading_ = FinishBinding();
    UpdateProjection();
}

SandGameSession* SandWorldView::Session() const {
    return binding_ ? binding_->session.get() : nullptr;
}

Camera* SandWorldView::WorldCamera() const {
    return binding_ ? binding_->projection.WorldCamera() : nullptr;
}

RawImage* SandWorldView::WorldImage() const {
    return binding_ ? binding_->projection.WorldImage() : nullptr;
}

RawImage* SandWorldView::WorldHighlightImage() const {
    return binding_ ? binding_->projection.HighlightImage() : nullptr;
}

// Until loading is done there is no belt, which both Synchronize and the warning below use without
// a test.
void SandWorldView::Update() {
    // The level screen may release the root a frame before it destroys this view.
    if (!bound_ || !binding_->stage.root) return;
    Synchronize();
    binding_->belt->UpdateTrackLineWarning(Time::Delta());
    binding_->buckets.UpdateRetiring(Time::Delta());
}

void SandWorldView::LateUpdate() {
    UpdateProjection();
}

// The binding has to go before the assets, since its stage refers to them. Fresh assets leave the
// view fit for another Bind.
void SandWorldView::OnDestroy() {
    ClearBinding();
    assets_ = std::make_unique<WorldAssets>();
}

void SandWorldView::Connect(SandGameSession& session) {
    Binding& binding = *binding_;
    BucketViews& buckets = binding.buckets;
    session.BucketWorldPosition = std::bind_front(&BucketViews::PositionOf, &buckets);
    session.GetLockAnimationDuration = [&buckets](const SandBucket& bucket) {
        const BucketView* view = buckets.Find(bucket);
        return view ? view->LockSeconds() : SandGameSession::DefaultLockSeconds;
    };
    // Both hooks use BoardView without a test, so they are set only when it is there at binding
    // time.
    if (BoardView && WorldCamera()) {
        session.GetBoardColumn = std::bind_front(&SandWorldView::BoardColumn, this);
        session.CellToWorld = [this](SandCell cell) { return CellToWorld({cell.x, cell.y}); };
    }

    session.BucketFilled.Subscribe(binding,
                                   std::bind_front(&BucketViews::OnBucketFilled, &buckets));
    session.RefreshStarted.Subscribe(binding, [&binding] {
        binding.buckets.OnRefreshStarted();
        binding.effects.PlayRefresh();
    });
    session.ThreeMerged.Subscribe(
        binding, [&buckets](SandBucket& first, SandBucket& second, SandBucket& third, SandBucket&) {
            buckets.OnThreeMerged(first, second, third);
        });
    session.SandDispatched.Subscribe(
        binding, [&binding](SandBucket& bucket, std::span<const SandCell> cells, float) {
            binding.effects.OnSandDispatched(bucket, cells.size());
        });
}

// The checks after the wait are needed because the root may go while the assets load. The belt
// must exist before Synchronize, and `bound_` comes after it, so IsReady means that the scene has
// been filled once.
Task<> SandWorldView::FinishBinding() {
    try {
        co_await assets_->Load(*Session()->Level);
    } catch (const std::exception& error) {
        Log::Error("SandWorldView original prefab load failed: {}", error.what());
        co_return;
    }
    if (!binding_->stage.root) co_return;
    binding_->belt.emplace(binding_->stage);
    Synchronize();
    bound_ = true;
    binding_->buckets.promptedBucket = PromptedBucket(*Session());
}

// The task is cancelled before the binding goes, because FinishBinding uses `binding_` when it
// resumes.
void SandWorldView::ClearBinding() {
    bound_ = false;
    loading_.Cancel();
    binding_.reset();
}

// The order matters: the aim goes to the shared stage before the views are synced, and buckets
// come before keys, because a key is hung on its bucket's view and would otherwise wait a frame
// for a new one.
void SandWorldView::Synchronize() {
    Binding& binding = *binding_;
    binding.stage.aim = PropSelectionMode;
    binding.projection.ShowHighlight(PropSelectionMode != PropAim::None);
    binding.belt->Synchronize();

    const SandGameSession::BucketList live = binding.session->AllBuckets();
    binding.buckets.Synchronize(live);
    binding.grains.SyncFlights();
    binding.lines.SyncConnections(live);
    binding.keys.SyncKeys(live, KeyInventoryWorldPosition());
}

void SandWorldView::UpdateProjection() {
    if (binding_ && binding_->projection.Update()) ProjectionChanged.Raise();
}

}  // namespace velmoria
