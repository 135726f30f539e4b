// The grains in flight. Hundreds come and go every second, so their objects are used again.
#pragma once

#include <vector>

#include "engine/assets/Template.h"

namespace velmoria {

class MeshRenderer;
class PeloraAtlasRenderer;
struct FlyingSand;
struct WorldStage;

class GrainViews {
public:
    explicit GrainViews(const WorldStage& stage) : stage_(stage) {}

    void SyncFlights();

private:
    struct Grain {
        int flightId = 0;
        Instance object;
        Vec3 originalScale{1};
        std::vector<Ref<MeshRenderer>> renderers;
        std::vector<Ref<PeloraAtlasRenderer>> atlases;
    };

    void RecycleLanded();
    Grain TakeGrain();
    static void Launch(Grain& grain, const FlyingSand& flight);

    const WorldStage& stage_;
    std::vector<Grain> flying_;  ///< in the order of the session's flights
    std::vector<Grain> spare_;
};

}  // namespace velmoria
