// The view lets a missing node or clip switch off what uses it, so a template that lost one would
// only look a little duller. These name everything the shipped templates must keep.
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "puzzle/view/PeloraAtlasRenderer.h"
#include "puzzle/view/WorldNodes.h"
#include "world/WorldRig.h"

namespace velmoria {
namespace {

using ShippedTemplates = WorldRig;

const std::string Level = "@Pelora/Prefabs/level/";
const std::string Models = "@Pelora/WeChat/models/";

/// Every bucket has a body with a lid and sand, a number and an atlas.
const std::vector<std::string> Body = {"model", "quantityLabel", "render"};

// Goes on after a missing name, so one run lists everything that a template has lost.
void ExpectNodes(Node& object, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        EXPECT_NE(WorldNodes::Field(object, name), nullptr) << "no " << name;
    }
}

/// The clip player is the first one on or below `node`, as the view takes it.
void ExpectClips(const Node* node, const std::vector<std::string>& clips) {
    // A failed assertion leaves only this function. The caller goes on with its other checks, and
    // the null pointer isn't followed.
    ASSERT_NE(node, nullptr);
    const auto* player = node->GetInChildren<Animation>();
    ASSERT_NE(player, nullptr) << node->name << " plays nothing";
    for (const std::string& clip : clips) {
        EXPECT_NE(player->Clip(clip), nullptr) << node->name << " lacks " << clip;
    }
}

TEST_F(ShippedTemplates, EveryKindOfBucketHasTheNodesAndClipsItIsAnimatedBy) {
    // Maps each template to the nodes it needs beyond `Body`. An empty list means that the common
    // ones are enough, as for the huge bucket. A new kind of bucket needs an entry here, or
    // nothing in this test looks at it.
    const std::map<std::string, std::vector<std::string>> kinds{
        {Level + "entities/bucket.prefab", {}},
        {Level + "entities/bucketThreeInOne.prefab", {}},
        {Level + "entities/bucketQuestionMark.prefab", {}},
        {Level + "entities/bucketIce.prefab", {"iceModel", "hintNode", "remainLabel"}},
        {Level + "entities/bucketBox.prefab", {"iceModel", "hintNode", "remainLabel"}},
        {Level + "entities/bucketLock.prefab", {"lockAnim", "lockPoint"}},
        {Level + "entities/bucketKey.prefab", {"keyPoint"}},
        {Level + "entities/bucketConnection.prefab", {"ropeModel", "connectionPoint"}},
        {Models + "bucketFly.prefab", {"chibang"}},
        {Models + "bucketHuge.prefab", {}},
    };
    for (const auto& [address, own] : kinds) {
        SCOPED_TRACE(address);
        const auto source = Assets::LoadNow<Template>(address);
        // The object is made without a parent, so no other node takes it along when it goes. It is
        // destroyed by hand at the end of each round.
        Node& object = source->Instantiate(nullptr);
        ExpectNodes(object, Body);
        ExpectNodes(object, own);
        // The lid and sand clips are looked for below `model`, not on the whole object. A lock or
        // a pair of wings has a player of its own, and a search from the top could find that one
        // first.
        ExpectClips(WorldNodes::Field(object, "model"), {"turn", "filling"});
        EXPECT_NE(WorldNodes::FieldComponent<PeloraAtlasRenderer>(object, "render"), nullptr);
        // Only these two kinds have a second clip player, so their clips are checked apart from
        // the ones that all buckets share.
        if (address.ends_with("bucketLock.prefab")) {
            ExpectClips(WorldNodes::Field(object, "lockAnim"), {"idle", "unlock"});
        }
        if (address.ends_with("bucketFly.prefab")) {
            ExpectClips(WorldNodes::Field(object, "chibang"), {"fly"});
        }
        object.Destroy();
    }
}

TEST_F(ShippedTemplates, TheSceneKeysLinesAndEffectsHaveWhatTheViewLooksFor) {
    ExpectNodes(*gameRoot, {"entityRoot", "trackRoot", "conveyorBelt", "cameraDefault",
                            "cameraHighlight", "refreshAnim"});
    // Looked up from the belt's node and not from the scene's root, so these two have to be found
    // from there.
    ExpectNodes(*WorldNodes::Field(*gameRoot, "conveyorBelt"),
                {"modelRoot", "trackLineMeshRenderer"});
    // Finding the node isn't enough for the cameras: a node that kept its name but lost its
    // component would pass the check above.
    EXPECT_NE(WorldNodes::FieldComponent<Camera>(*gameRoot, "cameraDefault"), nullptr);
    EXPECT_NE(WorldNodes::FieldComponent<Camera>(*gameRoot, "cameraHighlight"), nullptr);
    EXPECT_NE(gameRoot->GetInChildren<DirectionalLight>(), nullptr);
    // The clip has to keep exactly this name, since it is found by it.
    ExpectClips(WorldNodes::Field(*gameRoot, "refreshAnim"), {"Take 001"});

    const auto key = Assets::LoadNow<Template>(Level + "entities/key.prefab");
    Node& keyObject = key->Instantiate(nullptr);
    ExpectNodes(keyObject, {"anim"});
    // The search starts at the key's root and takes the first player on or below it, so a player
    // added higher up than the present one would be checked instead.
    ExpectClips(&keyObject, {"idle"});
    keyObject.Destroy();

    const auto line = Assets::LoadNow<Template>(Level + "entities/connectionLine.prefab");
    Node& lineObject = line->Instantiate(nullptr);
    ExpectNodes(lineObject, {"lineModel"});
    lineObject.Destroy();

    const auto hide = Assets::LoadNow<SkeletonData>("@Pelora/Raw/skeletons/vfx/hide.skeleton");
    // The confetti of a full bucket is one of these. The bucket tests accept any name that starts
    // with "caidai" and see one in a run, so a lost variant might only show up here.
    for (const char* animation : {"caidai", "caidai2", "caidai3"}) {
        EXPECT_NE(hide->FindAnimation(animation), nullptr) << animation;
    }
}

}  // namespace
}  // namespace velmoria
