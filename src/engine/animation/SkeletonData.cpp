/*
 * Builds a SkeletonData from JSON and finds its skins and animations by name. Parse runs one
 * reader per member in the order bones, slots, skins, animations: a slot names a bone, a skin
 * names slots, and an animation names both. IndexOf turns those names into indices, so the vectors
 * must keep their order afterwards. An unknown name throws, and no half-read skeleton is returned.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/AnimationJson.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

namespace velmoria {
namespace {

using AnimationJson::ExpectKeys;
using AnimationJson::ReadVector;

constexpr int MaxRing = 64;

// Gives a pointer into the list itself, or null. The first of two equal names wins, and the
// pointer holds only until the vector reallocates.
template <class Named>
const Named* Find(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view name, std::string_view kind) {
    const Named* found = Find(list, name);
    if (!found) throw AnimationError(fmt::format("unknown {} \"{}\"", kind, name));
    return static_cast<std::size_t>(found - list.data());
}

std::shared_ptr<Texture> ReadImage(const Json& address) {
    return address.IsNull() ? nullptr : Assets::LoadNow<Sprite>(address.AsString())->texture;
}

std::vector<Color> ReadColors(const Json& json) {
    if (json.IsNull()) return {Color::White};
    std::vector<Color> colors;
    // A lone text is treated as a list of one, so the result has at least one colour. The player
    // relies on that when it takes an index modulo the list's size.
    for (const Json& text : json.Items().empty() ? Json::Array{json} : json.Items()) {
        const std::optional<Color> color = Color::Parse(text.AsString());
        if (!color) throw AnimationError(text.Dump() + " is not a colour");
        colors.push_back(*color);
    }
    return colors;
}

void ReadBone(SkeletonData& data, const std::string& name, const Json& json) {
    ExpectKeys(json, name, {"parent", "position", "rotation", "scale"});
    SkeletonData::Bone bone;
    bone.name = name;
    if (const Json* parent = json.Find("parent")) {
        // The bone being read is not in the list yet, so naming itself or a later bone as parent
        // throws. This lets the player pose all bones in one pass.
        bone.parent = IndexOf(data.bones, parent->AsString(), "bone");
    }
    bone.position = Vec2(ReadVector(json["position"]));
    bone.rotation = json["rotation"].AsFloat();
    bone.scale = Vec2(ReadVector(json["scale"], Vec3(1)));
    data.bones.push_back(std::move(bone));
}

void ReadSlot(SkeletonData& data, const std::string& name, const Json& json) {
    ExpectKeys(json, name, {"bone", "image", "size", "offset", "color", "alpha", "ring"});
    if (!json.Find("size")) throw AnimationError(fmt::format("the slot \"{}\" has no size", name));
    const Vec2 halfSize = Vec2(ReadVector(json["size"])) / 2.0f;
    const Vec2 offset(ReadVector(json["offset"]));
    SkeletonData::Slot slot;
    slot.name = name;
    slot.bone = IndexOf(data.bones, json.Find("bone") ? json["bone"].AsString() : name, "bone");
    slot.image = ReadImage(json["image"]);
    // A size of 10 by 4 with offset (1, 0) gives the corners (-4, -2) and (6, 2), in the bone's
    // space.
    slot.rect = Rect::FromCorners(offset - halfSize, offset + halfSize);
    slot.alpha = json["alpha"].AsFloat(1);
    // 0 becomes 1 and 100 becomes 64, so the player can divide by the ring.
    slot.ring = std::clamp(json["ring"].AsInt(1), 1, MaxRing);
    slot.colors = ReadColors(json["color"]);
    data.slots.push_back(std::move(slot));
}

void ReadSkin(SkeletonData& data, const std::string& name, const Json& json) {
    SkeletonData::Skin skin{name, {}};
    // Starting from the slots' own pictures, a skin need list only what it changes. A null address
    // leaves that slot with no picture at all.
    for (const SkeletonData::Slot& slot : data.slots) skin.images.push_back(slot.image);
    for (const auto& [slot, address] : json.Members()) {
        skin.images[IndexOf(data.slots, slot, "slot")] = ReadImage(address);
    }
    data.skins.push_back(std::move(skin));
}

void ReadAnimation(SkeletonData& data, const std::string& name, const Json& json) {
    ExpectKeys(json, name, {"length", "tracks"});
    SkeletonData::Animation animation{name, 0, {}, {}};
    animation.bones.resize(data.bones.size());
    animation.alphas.resize(data.slots.size());
    for (const auto& [target, curves] : json["tracks"].Members()) {
        ExpectKeys(curves, target, {"position", "rotation", "scale", "alpha"});
        for (const auto& [property, keys] : curves.Members()) {
            Curve curve = Curve::Parse(keys);
            animation.length = std::max(animation.length, curve.EndTime());
            if (property == "alpha") {
                // Alpha is looked up among the slots, the other properties among the bones: a
                // target "wing" with both alpha and rotation needs a slot and a bone of that name.
                animation.alphas[IndexOf(data.slots, target, "slot")] = std::move(curve);
                continue;
            }
            SkeletonData::BoneTrack& track = animation.bones[IndexOf(data.bones, target, "bone")];
            if (property == "position") {
                track.position = std::move(curve);
            } else if (property == "rotation") {
                track.rotation = std::move(curve);
            } else {
                track.scale = std::move(curve);
            }
        }
    }
    // Curves ending at 0.5 and 1.2 give a length of 1.2, unless "length" sets another, which may
    // be shorter.
    animation.length = json["length"].AsFloat(animation.length);
    data.animations.push_back(std::move(animation));
}

}  // namespace

SkeletonData SkeletonData::Parse(const Json& json) {
    ExpectKeys(json, "skeleton", {"bones", "slots", "skins", "animations"});
    SkeletonData data;
    for (const auto& [name, bone] : json["bones"].Members()) ReadBone(data, name, bone);
    for (const auto& [name, slot] : json["slots"].Members()) ReadSlot(data, name, slot);
    for (const auto& [name, skin] : json["skins"].Members()) ReadSkin(data, name, skin);
    for (const auto& [name, keys] : json["animations"].Members()) ReadAnimation(data, name, keys);
    return data;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    return Find(skins, name);
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    return Find(animations, name);
}

}  // namespace velmoria
