// A guess at which buckets will still be on the belt once they have taken all the sand they can.
#pragma once

#include <vector>

#include "levels/players/SandForecast.h"
#include "puzzle/model/SandBucket.h"

namespace velmoria {

class BeltForecast {
public:
    explicit BeltForecast(const SandTargetController& picture) : sand_(picture) {}

    void Board(const SandBucket& bucket);
    /// Merges triples, fills the buckets as far as the sand allows and takes the full ones away.
    void Settle();

    int UsedSlots() const;
    /// The used slots, with a bucket that is nearly full counting for a little less.
    float Burden() const;

private:
    struct Load {
        int color;
        int size;
        int missing;
        int slots;
        int group;  // its connection group, or 0
    };

    void MergeTriples();
    void RemoveFull();

    SandForecast sand_;
    std::vector<Load> loads_;  // in boarding order
};

}  // namespace velmoria
