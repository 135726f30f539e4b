/*
 * Overlays a level's tuning numbers with entries of the constants table, looked up by entry number
 * and by position in that entry's value array. Defaults are restored before the reads, so nothing
 * from an earlier call survives except PrimaryRows.
 */
#include "puzzle/data/SandSimulationConfig.h"

#include <string>

#include "base/Math.h"
#include "puzzle/data/SandJson.h"

namespace velmoria {

void SandSimulationConfig::ApplyConstants(const Json& constants) {
    const auto read = [&constants](int entry, std::size_t element, float fallback) {
        const float value =
            SandJson::Float(constants[std::to_string(entry)]["value"][element], fallback);
        // Float lets infinity through for a number too large for it, so that case falls back here.
        return std::isfinite(value) ? value : fallback;
    };
    const auto readInt = [&read](int entry, std::size_t element, int fallback) {
        return Truncate(read(entry, element, static_cast<float>(fallback)));
    };

    *this = {.PrimaryRows = PrimaryRows};
    // The fields hold their defaults again at this point, which lets each serve as its own
    // fallback.
    BucketAbsorbSpeed = read(15, 0, BucketAbsorbSpeed);
    ThreeAbsorbSpeed = read(16, 0, ThreeAbsorbSpeed);
    PropAbsorbSpeed = read(51, 0, PropAbsorbSpeed);
    DetectionInterval = read(35, 0, DetectionInterval);
    MaxAbsorbCount = readInt(38, 0, MaxAbsorbCount);
    NormalSpeed = read(17, 0, NormalSpeed);
    FullSpeed = read(36, 0, FullSpeed);
    FinalSpeed = read(34, 0, FinalSpeed);
    RandomTrack = read(40, 0, RandomTrack) != 0;
    FullBoost = read(48, 0, FullBoost) != 0;
    BoostStartLap = readInt(49, 0, BoostStartLap);
    // Fractions are cut before the limit applies, so both 0.5 and -2 end up as 1.
    BoostStepLap = std::max(1, readInt(49, 1, BoostStepLap));
    BoostStep = read(49, 2, BoostStep);
    BoostMaxSpeed = read(49, 3, BoostMaxSpeed);
    // The table counts the second that a combo takes to end as well.
    ComboTimeout = std::max(1.0f, read(18, 0, ComboTimeout + 1) - 1);
    BaseScore = readInt(19, 0, BaseScore);
    ScoreIncrementInterval = readInt(19, 1, ScoreIncrementInterval);
    ScoreIncrement = readInt(19, 2, ScoreIncrement);
    ComboPenalty = read(19, 3, ComboPenalty);
}

}  // namespace velmoria
