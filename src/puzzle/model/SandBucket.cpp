/*
 * Reads a bucket from the text of a layout cell and answers questions about its state. Parse
 * splits the text at underscores into colour, count, type and extras, and derives the starting
 * flags from the type; text with fewer than two pieces yields no bucket.
 */
#include "puzzle/model/SandBucket.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/Text.h"
#include "puzzle/data/PixelMapData.h"
#include "puzzle/data/SandLevelConfig.h"
#include "puzzle/model/SandTrack.h"

namespace velmoria {
namespace {

constexpr std::size_t FirstExtraPiece = 3;

}  // namespace

std::optional<SandBucket> SandBucket::Parse(std::string_view text, const SandLevelConfig& level) {
    const std::vector<std::string_view> pieces = Split(text, '_');
    if (pieces.size() < 2) return std::nullopt;
    const auto piece = [&pieces](std::size_t at) { return PixelMapData::ParseInt(pieces, at); };

    // Computed in double, since an int product could overflow before the check. A count of 20 with
    // corresponding 2 and times 4 gives 160 grains.
    const double grains = static_cast<double>(piece(1)) * level.corresponding * level.CheckTimes();
    if (grains > std::numeric_limits<int>::max()) {
        throw std::out_of_range(
            fmt::format("Bucket \"{}\" in level {} needs too many grains.", text, level.id));
    }

    SandBucket bucket;
    bucket.ColorId = piece(0);
    bucket.Type = piece(2);
    bucket.InitialQuantity = bucket.ConfiguredQuantity = bucket.Quantity =
        std::max(0, Truncate(grains));
    for (std::size_t at = FirstExtraPiece; at < pieces.size(); ++at) {
        bucket.Other.push_back(piece(at));
    }
    bucket.IsUnlocked = bucket.Type != SandElementType::Lock;
    bucket.IsFrozen = bucket.Type == SandElementType::Ice || bucket.Type == SandElementType::Box;
    // A missing or non-positive extra counts as 1. When present, the same piece is also the first
    // entry of Other.
    bucket.IceRemaining = std::max(1, piece(FirstExtraPiece));
    bucket.IsRevealed = bucket.Type != SandElementType::QuestionMark;
    bucket.HasKey = bucket.Type == SandElementType::Key;
    return bucket;
}

bool SandBucket::CanInteract() const {
    return !IsRemoved && !IsMoving() && (Row == 0 || IsFly()) && !IsFrozen && !IsLocked();
}

float SandBucket::FillingProgress() const {
    // An initial quantity of 0 counts as full and would otherwise divide by zero. With 40 of 160
    // grains still to come the result is 0.75.
    if (InitialQuantity <= 0) return 1;
    return 1 - static_cast<float>(Quantity) / static_cast<float>(InitialQuantity);
}

float SandBucket::X() const {
    if (!Track) return 0;
    return SecondTrack ? Track->X - HalfTrackGap : Track->X;
}

}  // namespace velmoria
