// The tuning numbers of a level. Speeds are world units per second, times are seconds.
#pragma once

namespace velmoria {

class Json;

struct SandSimulationConfig {
    /// Sets every field but PrimaryRows from the constants table, or back to its default.
    void ApplyConstants(const Json& constants);

    int PrimaryRows = 6;  ///< rows each board column is filled to at the start

    float BucketAbsorbSpeed = 8;  ///< of grains flying to a bucket on the belt
    float ThreeAbsorbSpeed = 10;  ///< to a three-in-one bucket
    float PropAbsorbSpeed = 15;   ///< to a draining bucket
    float DetectionInterval = 0.015f;

    float NormalSpeed = 1.7f;
    float FullSpeed = 2.7f;
    float FinalSpeed = 3.2f;
    int MaxAbsorbCount = 7;  ///< grains per bucket and absorb pass, before CheckTimes
    bool RandomTrack = false;

    bool FullBoost = true;  ///< a full belt speeds up lap by lap
    int BoostStartLap = 3;
    int BoostStepLap = 1;
    float BoostStep = 0.5f;
    float BoostMaxSpeed = 5.2f;

    float ComboTimeout = 1;
    float ComboPenalty = 0.6f;  ///< share of a grain's score that is lost when a combo ends
    int BaseScore = 10;
    int ScoreIncrementInterval = 50;
    int ScoreIncrement = 1;
};

}  // namespace velmoria
