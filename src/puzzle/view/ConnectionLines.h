// The ropes that tie the buckets of a connection group together.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/assets/Template.h"

namespace velmoria {

class BucketViews;
struct SandBucket;
struct WorldStage;

class ConnectionLines {
public:
    ConnectionLines(const WorldStage& stage, const BucketViews& buckets)
        : stage_(stage), buckets_(buckets) {}

    void SyncConnections(std::span<SandBucket* const> live);

private:
    struct Line {
        Instance object;
        Ref<Node> model;
    };

    void Extend(std::vector<Line>& lines, std::size_t count) const;
    void Join(const Line& line, const SandBucket& first, const SandBucket& second) const;

    const WorldStage& stage_;
    const BucketViews& buckets_;
    std::map<int, std::vector<Line>> connectionLines_;  ///< by group number
};

}  // namespace velmoria
