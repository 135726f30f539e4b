// Deals an order of buckets into columns, and turns some of them into the special kinds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/BucketOrder.h"

namespace velmoria {

class BucketLayout {
public:
    /// With `disorder` 0 the rows follow the order, so that any tap is nearly right. Toward 1 the
    /// order runs down one column after another, and buckets come before their sand does.
    BucketLayout(std::vector<PlannedBucket> order, const Recipe& recipe, float disorder,
                 Random& random);

    /// False when there was no place for one of the recipe's special buckets.
    bool AddSpecials();
    /// As a level row's "hezi".
    std::vector<std::vector<std::string>> Cells() const;

private:
    struct Place {
        int column;
        int row;
    };
    /// How badly a place suits; none where it does not suit at all.
    using Unfitness = std::function<std::optional<int>(Place)>;

    void Deal(std::vector<PlannedBucket> rest, float disorder);
    std::vector<PlannedBucket>& ShortestColumn();
    void DealHuge(std::vector<PlannedBucket>& rest);
    bool AddFly(int row);
    bool AddLink(int row, int type);
    bool AddLock(int row, int column);
    bool AddFrozen(int row, int type);
    bool AddQuestion(int row);

    /// The plain bucket that suits best, ties broken at random.
    std::optional<Place> FindPlain(const Unfitness& unfitness);
    bool IsPlain(Place place) const;
    PlannedBucket& At(Place place) { return columns_[place.column][place.row]; }
    int Rows() const;

    const Recipe& recipe_;
    Random& random_;
    std::vector<std::vector<PlannedBucket>> columns_;
};

}  // namespace velmoria
