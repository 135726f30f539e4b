/*
 * Plays sand against the list of boarded buckets. Board appends loads, Settle merges, feeds and
 * drops them, and UsedSlots and Burden then measure what is left. The order of the list carries
 * meaning: the last load decides which colour may merge, and earlier loads are fed first.
 */
#include "levels/players/BeltForecast.h"

#include <algorithm>

namespace velmoria {
namespace {

// The share of a slot's burden that does not depend on how full its bucket is.
constexpr float FixedBurden = 0.7f;

}  // namespace

void BeltForecast::Board(const SandBucket& bucket) {
    // The clamp keeps the colour a valid index into the demand array, and a size of at least 1
    // keeps Burden from dividing by zero.
    loads_.push_back({.color = std::clamp(bucket.ColorId, 0, SandPalette::ColorCount - 1),
                      .size = std::max(1, bucket.InitialQuantity),
                      .missing = bucket.RealDemand(),
                      .slots = bucket.SlotCost(),
                      .group = bucket.IsConnection() ? bucket.Type : 0});
}

void BeltForecast::Settle() {
    MergeTriples();
    SandForecast::Demand unmet{};
    for (const Load& load : loads_) unmet[load.color] += load.missing;
    sand_.Drain(unmet);
    // The latest to board are the last to be served.
    for (auto load = loads_.rbegin(); load != loads_.rend(); ++load) {
        // After Drain, `unmet` holds only what the sand could not supply. With loads of one colour
        // missing 5 and then 4, and 6 grains in reach, 3 stay unmet: the later load keeps 3 and
        // the earlier drops to 0.
        load->missing = std::min(load->missing, unmet[load->color]);
        unmet[load->color] -= load->missing;
    }
    RemoveFull();
}

void BeltForecast::MergeTriples() {
    if (loads_.empty()) return;
    const auto merges = [color = loads_.back().color](const Load& load) {
        return load.color == color && load.missing > 0 && load.slots == 1 && load.group == 0;
    };
    if (std::ranges::count_if(loads_, merges) != 3) return;
    Load merged{.color = loads_.back().color, .slots = 1};
    for (const Load& load : loads_) merged.missing += merges(load) ? load.missing : 0;
    merged.size = merged.missing;
    std::erase_if(loads_, merges);
    loads_.push_back(merged);
}

void BeltForecast::RemoveFull() {
    std::vector<int> waitingGroups;
    for (const Load& load : loads_) {
        if (load.group != 0 && load.missing > 0) waitingGroups.push_back(load.group);
    }
    std::erase_if(loads_, [&waitingGroups](const Load& load) {
        // Group 0 is never a waiting group, so a full single bucket goes at once, while a full
        // connected one stays until its partners are full too.
        return load.missing == 0 && std::ranges::count(waitingGroups, load.group) == 0;
    });
}

int BeltForecast::UsedSlots() const {
    int used = 0;
    for (const Load& load : loads_) used += load.slots;
    return used;
}

float BeltForecast::Burden() const {
    float burden = 0;
    for (const Load& load : loads_) {
        const float emptiness = static_cast<float>(load.missing) / static_cast<float>(load.size);
        burden += static_cast<float>(load.slots) * Lerp(FixedBurden, 1.0f, emptiness);
    }
    return burden;
}

}  // namespace velmoria
