// A player who looks at the sand and thinks a few taps ahead. It knows only what the screen shows
// (not a question mark's colour, nor the buckets still to come) and keeps nothing between calls,
// so it can play any live session, whatever its seed, geometry or frame rate.
#pragma once

namespace velmoria {

class SandGameSession;
struct SandBucket;

/// On a short screen the rows further back can be neither seen nor tapped.
inline constexpr int RowsInSight = 3;

/// The bucket to tap now; null when it is better to wait, in which case ask again a moment later.
SandBucket* ChooseCarefulTap(const SandGameSession& game);

}  // namespace velmoria
