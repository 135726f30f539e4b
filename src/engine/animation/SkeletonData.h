// A flat figure: a tree of bones, the pictures that hang on them, and its skins and animations.
// The asset type of ".skeleton" files; docs/content.md gives the format.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/animation/Curve.h"

namespace velmoria {

class Texture;

struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
    };

    /// A place for a picture. Slots are drawn in order.
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::shared_ptr<Texture> image;
        Rect rect;
        float alpha = 1;
        /// Drawn this many times, evenly turned about the parent of its bone: a burst is one slot.
        int ring = 1;
        std::vector<Color> colors;  ///< The copies of a ring take them in turn.
    };

    struct Skin {
        std::string name;
        std::vector<std::shared_ptr<Texture>> images;  ///< By slot.
    };

    /// Position and rotation add to the bone's own; scale multiplies it.
    struct BoneTrack {
        Curve position;
        Curve rotation;
        Curve scale;
    };

    struct Animation {
        std::string name;
        float length = 0;
        std::vector<BoneTrack> bones;
        std::vector<Curve> alphas;  ///< By slot.
    };

    /// Throws an `AnimationError`, or the error of a picture that does not load.
    static SkeletonData Parse(const Json& json);

    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace velmoria
