// All that a world view makes for one session. It goes as a whole, and takes its objects with it.
#pragma once

#include <memory>
#include <optional>

#include "puzzle/view/BeltView.h"
#include "puzzle/view/BucketViews.h"
#include "puzzle/view/ConnectionLines.h"
#include "puzzle/view/GrainViews.h"
#include "puzzle/view/KeyViews.h"
#include "puzzle/view/SandWorldView.h"
#include "puzzle/view/WorldEffects.h"
#include "puzzle/view/WorldProjection.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {

struct SandWorldView::Binding : Object {
    Binding(SandWorldView& view, std::shared_ptr<SandGameSession> shown, Node& root,
            RawImage* worldImage)
        : session(std::move(shown)),
          stage(*session, *view.assets_, root),
          projection(root, worldImage),
          effects(stage, projection, view.GetNode(), view.SoundRequested) {}
    /// Takes the hooks off the session, which may live on.
    ~Binding() override;

    std::shared_ptr<SandGameSession> session;
    WorldStage stage;
    WorldProjection projection;
    WorldEffects effects;
    BucketViews buckets{stage, effects};
    GrainViews grains{stage};
    ConnectionLines lines{stage, buckets};
    KeyViews keys{stage, buckets};
    /// Made once its material has loaded.
    std::optional<BeltView> belt;
};

}  // namespace velmoria
