// Keyed movement of a node and its descendants. docs/content.md gives the format.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"

namespace velmoria {

struct AnimationClip {
    /// Absolute local values of one node. What has no keys is left alone.
    struct Track {
        std::string path;  ///< From the player's node; empty for that node itself.
        Curve position;
        Curve rotation;
        Curve scale;
        Curve active;
    };

    /// Throws an `AnimationError`.
    static AnimationClip Parse(std::string name, const Json& json);

    std::string name;
    float length = 0;
    float frameRate = 60;
    bool loop = false;
    std::vector<Track> tracks;
};

}  // namespace velmoria
