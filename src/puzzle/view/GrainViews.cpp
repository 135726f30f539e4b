/*
 * Shows flying grains with objects that are used again after landing. flying_ runs parallel to the
 * session's list: landed grains are taken out first, new flights are added at the end, and
 * positions are then copied by index. Objects wait inactive in spare_ between flights.
 */
#include "puzzle/view/GrainViews.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/render/MeshRenderer.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

constexpr float SmallestGrain = 0.9f;
constexpr float LargestGrain = 1.2f;

template <class T>
std::vector<Ref<T>> AllIn(Node& object) {
    const std::vector<T*> found = object.GetAllInChildren<T>();
    return {found.begin(), found.end()};
}

}  // namespace

void GrainViews::SyncFlights() {
    RecycleLanded();
    // The session appends its flights, so those without an object are at the end of its list.
    const std::vector<FlyingSand>& flights = stage_.session.Flying;
    while (flying_.size() < flights.size()) {
        Grain grain = TakeGrain();
        // Flights left without an object are tried again on the next call.
        if (!grain.object) break;
        Launch(grain, flights[flying_.size()]);
        flying_.push_back(std::move(grain));
    }
    for (std::size_t i = 0; i < flying_.size(); ++i) {
        flying_[i].object->transform.SetPosition(flights[i].Position);
    }
}

// The binary search relies on the session's list being sorted by id. Erasing keeps the order of
// the rest, so the indices still match.
void GrainViews::RecycleLanded() {
    for (Grain& grain : flying_) {
        if (std::ranges::binary_search(stage_.session.Flying, grain.flightId, {},
                                       &FlyingSand::Id)) {
            continue;
        }
        grain.object->SetActive(false);
        // The exchange leaves an empty grain behind, which marks it for the erasing below.
        spare_.push_back(std::exchange(grain, {}));
    }
    std::erase_if(flying_, [](const Grain& grain) { return !grain.object; });
}

GrainViews::Grain GrainViews::TakeGrain() {
    Grain grain;
    if (!spare_.empty()) {
        grain = std::move(spare_.back());
        spare_.pop_back();
        return grain;
    }
    grain.object = stage_.assets.Make("entities/colorBlock", *stage_.root);
    if (grain.object) {
        // Taken once, before any random scaling. Launch starts from it each time, so that two
        // flights at 1.2 do not grow a grain to 1.44.
        grain.originalScale = grain.object->transform.LocalScale();
        grain.renderers = AllIn<MeshRenderer>(*grain.object);
        grain.atlases = AllIn<PeloraAtlasRenderer>(*grain.object);
    }
    return grain;
}

// Resets all that an earlier flight may have left: id, colour, size and turn. The object is
// switched on last, when it is ready to be seen.
void GrainViews::Launch(Grain& grain, const FlyingSand& flight) {
    grain.flightId = flight.Id;
    const Color color = Color::FromBytes(SandPalette::Get(flight.Bucket->ColorId));
    for (const Ref<MeshRenderer>& renderer : grain.renderers) {
        // Both names are set, so a material that reads either one takes the colour.
        renderer->properties.SetColor(PropertyBlock::MainColor, color);
        renderer->properties.SetColor("_BaseColor", color);
    }
    for (const Ref<PeloraAtlasRenderer>& atlas : grain.atlases) atlas->SetTintColor(color);

    Random& random = SharedRandom();
    Transform& transform = grain.object->transform;
    transform.SetLocalScale(grain.originalScale * random.Range(SmallestGrain, LargestGrain));
    transform.SetLocalEuler({random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)});
    grain.object->SetActive(true);
}

}  // namespace velmoria
