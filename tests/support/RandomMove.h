#pragma once

#include "puzzle/model/SandGameSession.h"

namespace velmoria {

/// Takes a revive that is on offer, then selects any bucket; four times in `odds` it uses a prop
/// instead.
inline void MakeRandomMove(SandGameSession& game, Random& random, int odds) {
    if (game.State == SandGameState::Revive) game.Revive();
    const SandGameSession::BucketList buckets = game.AllBuckets();
    if (buckets.empty()) return;
    SandBucket* bucket = buckets[random.Next(static_cast<int>(buckets.size()))];
    switch (random.Next(odds)) {
        case 0: game.UseRemove(bucket); break;
        case 1:
        case 2: game.UseMagnet(bucket); break;
        case 3: game.UseRefresh(); break;
        default: game.Select(bucket);
    }
}

}  // namespace velmoria
