/*
 * Mirrors the session's belt in the scene. Synchronize creates missing track objects and updates
 * their place, visibility and layer, while UpdateTrackLineWarning slides the line's texture back
 * and forth during the near-full warning. Both read the session afresh on each call, and both cope
 * with a scene that lacks the belt node.
 */
#include "puzzle/view/BeltView.h"

#include "engine/render/MeshRenderer.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldNodes.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

// In texture widths.
constexpr float LineSpeed = 1.6f;
constexpr float LineTravel = 0.7f;

}  // namespace

BeltView::BeltView(const WorldStage& stage)
    : stage_(stage), conveyorRoot_(stage.root->FindDeep("conveyorBelt")) {
    if (!conveyorRoot_) return;
    if (Node* model = WorldNodes::Field(*conveyorRoot_, "modelRoot")) {
        Paint(*model, stage.assets.BeltMaterial());
    }
    auto* line = WorldNodes::FieldComponent<MeshRenderer>(*conveyorRoot_, "trackLineMeshRenderer");
    // Without a material there is no base texture setting to offset, so the renderer stays unset
    // and UpdateTrackLineWarning does nothing.
    if (line && line->material) {
        trackLineRenderer_ = line;
        trackLineTextureST_ = line->material->MainTextureST();
    }
}

void BeltView::Synchronize() {
    const int layer = LayerFor(stage_.aim == PropAim::Magnet);
    if (conveyorRoot_) WorldNodes::SetLayer(*conveyorRoot_, layer);
    tracks_.resize(stage_.session.Belt.Tracks.size());
    for (const SandTrack& track : stage_.session.Belt.Tracks) {
        // Ids serve as indices, so they must lie between 0 and the number of tracks less one. An
        // object that could not be made is tried again on the next call.
        Instance& object = tracks_[track.Id];
        if (!object) {
            object = stage_.assets.Make("track", *stage_.trackRoot);
            if (!object) continue;
            Paint(*object, stage_.assets.BeltMaterial());
        }
        object->transform.SetPosition(stage_.OnBelt(track.X));
        object->SetActive(track.IsVisible);
        WorldNodes::SetLayer(*object, layer);
    }
}

void BeltView::UpdateTrackLineWarning(float dt) {
    if (!trackLineRenderer_) return;
    const bool warning = stage_.session.Belt.NearFullWarning;
    if (warning != wasNearFullWarning_) {
        wasNearFullWarning_ = warning;
        trackLineForward_ = true;
        if (!warning) trackLineOffset_ = 0;
    } else if (warning && IsRunning()) {
        const float end = trackLineForward_ ? LineTravel : 0;
        // One way takes 0.7 / 1.6, about 0.44 seconds. The turn relies on MoveTowards returning
        // exactly the end value once it is reached.
        trackLineOffset_ = MoveTowards(trackLineOffset_, end, LineSpeed * dt);
        if (trackLineOffset_ == end) trackLineForward_ = !trackLineForward_;
    }
    // Added to the stored original rather than to the last value, so offsets do not pile up. While
    // the game is halted, the line keeps its place.
    trackLineRenderer_->properties.SetVector(PropertyBlock::MainTextureST,
                                             trackLineTextureST_ + Vec4(0, 0, trackLineOffset_, 0));
}

bool BeltView::IsRunning() const {
    const SandGameSession& session = stage_.session;
    return session.State == SandGameState::InGame && !session.Belt.Paused && !session.IsPaused() &&
           !session.IsMerging() && !session.IsRefreshing();
}

}  // namespace velmoria
