// One carrier place of the conveyor belt.
#pragma once

namespace velmoria {

struct SandBucket;

struct SandTrack {
    bool IsFree() const { return Occupant == nullptr; }

    int Id = 0;
    float X = 0;
    bool IsMoving = false;   ///< false while it waits to enter the belt again
    bool IsVisible = false;  ///< false until it first enters the belt
    SandBucket* Occupant = nullptr;
};

}  // namespace velmoria
