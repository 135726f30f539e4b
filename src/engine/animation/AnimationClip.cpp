/*
 * Builds a clip from JSON, checking the keys of the clip and of each track before reading them,
 * and leaving the keyframes to Curve::Parse.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/AnimationJson.h"

namespace velmoria {

AnimationClip AnimationClip::Parse(std::string name, const Json& json) {
    AnimationJson::ExpectKeys(json, name, {"length", "loop", "frameRate", "tracks"});
    AnimationClip clip;
    clip.name = std::move(name);
    for (const auto& [path, curves] : json["tracks"].Members()) {
        AnimationJson::ExpectKeys(curves, path, {"position", "rotation", "scale", "active"});
        Track track{path, Curve::Parse(curves["position"]), Curve::Parse(curves["rotation"]),
                    Curve::Parse(curves["scale"]), Curve::Parse(curves["active"])};
        // The default length is the latest key of any curve. A curve without keys ends at 0 and
        // adds nothing.
        clip.length = std::max({clip.length, track.position.EndTime(), track.rotation.EndTime(),
                                track.scale.EndTime(), track.active.EndTime()});
        clip.tracks.push_back(std::move(track));
    }
    // A given length wins: with last keys at 1.5 and a length of 2, the final pose holds for half
    // a second.
    clip.length = json["length"].AsFloat(clip.length);
    clip.frameRate = json["frameRate"].AsFloat(clip.frameRate);
    clip.loop = json["loop"].AsBool();
    return clip;
}

}  // namespace velmoria
