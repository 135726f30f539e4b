// The looping belt under the picture. It moves tracks and knows nothing of colours or sand.
#pragma once

#include <deque>
#include <vector>

#include "puzzle/model/SandTrack.h"

namespace velmoria {

class Random;
struct SandSimulationConfig;

enum class BeltSpeedState { Normal, Full, Final };

class SandConveyorBelt {
public:
    static constexpr float StartX = -4.82f;
    static constexpr float EndX = 4.7f;
    static constexpr float CheckStartX = -4.2f;  ///< the absorb range
    static constexpr float CheckEndX = 4.0f;
    static constexpr float Gap = 1.62f;

    SandConveyorBelt(const SandSimulationConfig& tuning, Random& generator)
        : config(tuning), random(generator) {}
    SandConveyorBelt(const SandConveyorBelt&) = delete;
    SandConveyorBelt& operator=(const SandConveyorBelt&) = delete;

    void Initialize();
    void Tick(float dt);
    /// A real change of state restarts the lap boost.
    void SetSpeedState(BeltSpeedState state);
    /// The new track waits, unseen, until there is room for it.
    void AddTrack();

    int FreeTrackCount() const;      ///< among the moving tracks
    int TotalFreeSlotCount() const;  ///< among all tracks
    bool IsInRange(const SandBucket& bucket) const;

    SandTrack* FindFreeTrack();
    void Occupy(SandTrack& track, SandBucket& bucket);
    void OccupyPair(SandTrack& first, SandTrack& second, SandBucket& bucket);
    void Release(SandBucket& bucket);

    std::deque<SandTrack> Tracks;     ///< by Id; their addresses hold until the next Initialize
    std::vector<SandTrack*> Moving;   ///< front first, Gap apart
    std::vector<SandTrack*> Waiting;  ///< in the order they left the belt
    float Speed = 0;
    bool NearFullWarning = false;
    bool Paused = false;
    int BoostLapCount = 0;
    BeltSpeedState SpeedState = BeltSpeedState::Normal;

private:
    void EnterSpeedState(BeltSpeedState state);
    void CountExit();
    SandTrack& TakeNextWaiting();

    int boostExitCount = 0;
    int boostLapCapacity = 1;
    bool boostActive = false;
    const SandSimulationConfig& config;
    Random& random;
};

}  // namespace velmoria
