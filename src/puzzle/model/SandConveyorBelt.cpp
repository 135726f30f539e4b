/*
 * Carries buckets round on evenly spaced tracks that run from StartX to EndX. Tick moves the
 * tracks in Moving, parks those that reach the end in Waiting and brings waiting ones in again
 * behind the rearmost. Tracks owns them, and the two lists only point into it. A bucket keeps its
 * track through that wrap until Release clears the link on both sides. Speed comes from the speed
 * state, and in the Full state counted exits can raise it further. Initialize has to come first,
 * as the constructor lays no tracks.
 */
#include "puzzle/model/SandConveyorBelt.h"

#include <algorithm>
#include <utility>

#include "base/Random.h"
#include "puzzle/data/SandSimulationConfig.h"
#include "puzzle/model/SandBucket.h"

namespace velmoria {
namespace {

// Whether `next` must ride right behind `last`: in one connection group, or as one huge bucket.
bool RidesWith(const SandBucket* last, const SandBucket* next) {
    if (!last || !next) return false;
    return last->IsConnection() ? next->Type == last->Type : last->IsHuge() && next == last;
}

}  // namespace

void SandConveyorBelt::Initialize() {
    Tracks.clear();
    Moving.clear();
    Waiting.clear();
    Paused = false;
    NearFullWarning = false;
    // 9.52 / 1.62 is 5.87, so six tracks are laid from 4.7 back to -3.4; a seventh would fall
    // before StartX.
    const int count = FloorToInt((EndX - StartX) / Gap) + 1;
    for (int i = 0; i < count; ++i) {
        const float x = EndX - Gap * static_cast<float>(i);
        Tracks.push_back({.Id = i, .X = x, .IsMoving = true, .IsVisible = true});
        Moving.push_back(&Tracks.back());
    }
    // SetSpeedState would do nothing if the state were already Normal. This comes after the loop
    // because the lap capacity is read from Moving.
    EnterSpeedState(BeltSpeedState::Normal);
}

void SandConveyorBelt::SetSpeedState(BeltSpeedState state) {
    if (state != SpeedState) EnterSpeedState(state);
}

void SandConveyorBelt::EnterSpeedState(BeltSpeedState state) {
    SpeedState = state;
    switch (state) {
        case BeltSpeedState::Normal: Speed = config.NormalSpeed; break;
        case BeltSpeedState::Full: Speed = config.FullSpeed; break;
        case BeltSpeedState::Final: Speed = config.FinalSpeed; break;
    }
    boostActive = state == BeltSpeedState::Full && config.FullBoost;
    boostExitCount = 0;
    BoostLapCount = 0;
    boostLapCapacity = std::max(1, static_cast<int>(Moving.size()));
}

void SandConveyorBelt::AddTrack() {
    Tracks.push_back({.Id = static_cast<int>(Tracks.size()), .X = StartX});
    Waiting.push_back(&Tracks.back());
}

void SandConveyorBelt::Tick(float dt) {
    if (Paused || Moving.empty()) return;
    const float step = Speed * dt;
    // If every track leaves in this step, refilling starts one Gap behind EndX.
    float rear = EndX;
    // Runs from the rear so that erasing an entry does not shift those still to be visited.
    for (auto i = std::ssize(Moving) - 1; i >= 0; --i) {
        SandTrack& track = *Moving[i];
        track.X += step;
        if (track.X < EndX) {
            rear = std::min(rear, track.X);
            continue;
        }
        Moving.erase(Moving.begin() + i);
        track.IsMoving = false;
        track.X = StartX;
        Waiting.push_back(&track);
        CountExit();
    }
    // With the rearmost track at -3.4 the next place is -5.02, before StartX; one may enter once
    // the rearmost has reached -3.2.
    while (!Waiting.empty() && rear - Gap >= StartX) {
        SandTrack& track = TakeNextWaiting();
        rear -= Gap;
        track.X = rear;
        track.IsMoving = true;
        track.IsVisible = true;
        Moving.push_back(&track);
    }
}

// Needs a waiting track. One that belongs behind the last occupant jumps the queue, which keeps a
// connection group or a huge bucket together; otherwise the longest waiting goes.
SandTrack& SandConveyorBelt::TakeNextWaiting() {
    const SandBucket* last = Moving.empty() ? nullptr : Moving.back()->Occupant;
    auto next = std::ranges::find_if(
        Waiting, [last](const SandTrack* track) { return RidesWith(last, track->Occupant); });
    if (next == Waiting.end()) next = Waiting.begin();
    SandTrack& track = **next;
    Waiting.erase(next);
    return track;
}

// With a capacity of 6, every sixth exit completes a lap. If BoostStartLap is 2 and BoostStepLap
// is 3, the speed can rise at laps 5, 8 and 11.
void SandConveyorBelt::CountExit() {
    if (!boostActive || ++boostExitCount < boostLapCapacity) return;
    boostExitCount -= boostLapCapacity;
    const int boostedLaps = SaturatingSubtract(++BoostLapCount, config.BoostStartLap);
    if (Speed < config.BoostMaxSpeed && boostedLaps > 0 && boostedLaps % config.BoostStepLap == 0) {
        Speed += config.BoostStep;
    }
}

int SandConveyorBelt::FreeTrackCount() const {
    return static_cast<int>(std::ranges::count_if(Moving, &SandTrack::IsFree));
}

int SandConveyorBelt::TotalFreeSlotCount() const {
    return static_cast<int>(std::ranges::count_if(Tracks, &SandTrack::IsFree));
}

bool SandConveyorBelt::IsInRange(const SandBucket& bucket) const {
    return bucket.Track && bucket.Track->IsMoving && bucket.X() >= CheckStartX &&
           bucket.X() <= CheckEndX;
}

SandTrack* SandConveyorBelt::FindFreeTrack() {
    std::vector<SandTrack*> free;
    std::ranges::copy_if(Moving, std::back_inserter(free), &SandTrack::IsFree);
    if (free.empty()) return nullptr;
    if (config.RandomTrack) return free[random.Next(static_cast<int>(free.size()))];
    // The rearmost track that is well inside the absorb range has most of the picture ahead of it.
    const auto inside = std::find_if(free.rbegin(), free.rend(), [](const SandTrack* track) {
        // The limit is -3.39, so on a freshly laid, free belt the track at -3.4 just misses it and
        // the one at -1.78 is taken.
        return track->X >= CheckStartX + Gap / 2;
    });
    return inside != free.rend() ? *inside : free.back();
}

// The bucket's former track is not cleared here, so a bucket that changes tracks must be released
// first.
void SandConveyorBelt::Occupy(SandTrack& track, SandBucket& bucket) {
    track.Occupant = &bucket;
    bucket.Track = &track;
}

void SandConveyorBelt::OccupyPair(SandTrack& first, SandTrack& second, SandBucket& bucket) {
    first.Occupant = second.Occupant = &bucket;
    bucket.Track = &first;
    bucket.SecondTrack = &second;
    // Track must be the one further ahead, whichever order the caller passed.
    if (second.X > first.X) std::swap(bucket.Track, bucket.SecondTrack);
    bucket.HalfTrackGap = Gap / 2;
}

void SandConveyorBelt::Release(SandBucket& bucket) {
    // Searches all tracks, waiting ones too, so both tracks of a huge bucket are freed.
    for (SandTrack& track : Tracks) {
        if (track.Occupant == &bucket) track.Occupant = nullptr;
    }
    bucket.Track = nullptr;
    bucket.SecondTrack = nullptr;
}

}  // namespace velmoria
