/*
 * Runs asset loading, templates and scene changes against small files that the fixture writes into
 * the harness's host. A case loads an address, either at once or as a task that is stepped to its
 * end. It then checks the nodes that came of it, the addresses still held, or the text of the
 * failure. The Sign component serves as the probe: templates fill its fields and the cases read
 * them back.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Sign : Component {
    void ReadFields(Fields& fields) override {
        fields.Read("count", count);
        fields.Read("target", target);
        fields.Read("note", note);
    }
    // Kept apart from count to prove that the fields, overrides included, are read before the
    // component wakes.
    void Awake() override { countWhenWoken = count; }

    int count = 0;
    int countWhenWoken = 0;
    Ref<Node> target;
    AssetHandle<TextAsset> note;
};

struct AssetsTest : testing::Test, EngineHarness {
    AssetsTest() {
        host.WriteAsset("@t/note.txt", "hello");
        // The sign's target is "post", which stands after it in the list, so the reference has to
        // be resolved once the siblings exist too.
        host.WriteAsset("@t/base.prefab", R"({"name": "base", "children": [
            {"name": "sign", "components": {"Sign": {"count": 1, "target": "post", "note": "@t/note.txt"}}},
            {"name": "post"}]})");
        host.WriteAsset("@t/derived.prefab", R"({"include": "@t/base.prefab", "name": "derived",
            "overrides": {"sign": {"components": {"Sign": {"count": 2}}}},
            "children": [{"name": "extra"}]})");
        host.WriteAsset("@t/loop.prefab", R"({"include": "@t/loop.prefab"})");
        host.WriteAsset("@t/torn.prefab", R"({"name": )");
        host.WriteAsset("@Scenes/Test.scene", R"({"children": [{"name": "fresh"}]})");
        StartEngine();
        ComponentRegistry::Current().Add<Sign>("Sign");
    }

    template <class T>
    T Await(Task<T> task) {
        // A failed task has stopped running as well; Result then throws its failure, which the
        // cases about faults rely on.
        EXPECT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }
};

TEST_F(AssetsTest, AnAssetIsSharedAndGoesWithItsLastHandle) {
    const auto load = Assets::Load<TextAsset>("Assets/Addressables/t/note.txt");
    EXPECT_TRUE(load.IsRunning());
    auto first = Await(load);
    auto second = Assets::LoadNow<TextAsset>("@t/note.txt");
    // The full path and the "@" form name the same asset, so both handles must lead to one object.
    EXPECT_EQ(first.Get(), second.Get());
    first.Release();
    EXPECT_THAT(Assets::Held(), ElementsAre("Assets/Addressables/t/note.txt"));
    second.Release();
    // The finished task in load is still in scope here and does not count as a holder.
    EXPECT_THAT(Assets::Held(), IsEmpty());
    EXPECT_THAT(Assets::Locate("all"), Contains("Assets/Addressables/t/note.txt"));
}

TEST_F(AssetsTest, AFailedLoadNamesItsAddress) {
    // "t/note.txt" exists but holds no template. The last name climbs out of the addressable
    // folder and back to a file that exists, and must fail all the same.
    for (const char* name : {"t/missing.prefab", "t/torn.prefab", "t/loop.prefab", "t/note.txt",
                             "../../Assets/Addressables/t/base.prefab"}) {
        EXPECT_THAT([&] { Await(Assets::Load<Template>(std::string("@") + name)); },
                    ThrowsMessage<std::exception>(HasSubstr(name)));
        log.TakeErrors(name);  // Logged too, as no coroutine awaited it.
    }
    EXPECT_FALSE(Assets::Exists("/etc/passwd"));
    EXPECT_THAT(Assets::Held(), IsEmpty());
}

TEST_F(AssetsTest, ATemplateOverridesWhatItIncludesAndTakesItsAssetsAlong) {
    Instance instance = Await(Instantiate("@t/derived.prefab", Node::Create("parent")));
    const Sign& sign = *instance->GetInChildren<Sign>();
    EXPECT_EQ(sign.countWhenWoken, 2);
    EXPECT_EQ(sign.target->Path(), "parent/derived/post");
    EXPECT_EQ(sign.note->text, "hello");
    // Two children come from the included base and "extra" from the derived template.
    EXPECT_EQ(instance->ChildCount(), 3);
    // The target lies outside the node being cloned, so the copy must point at the same post.
    EXPECT_EQ(Clone(sign.GetNode(), instance.Get()).Get<Sign>()->target, sign.target);

    // Emptying the instance destroys its nodes, so the reference sign must not be used below.
    // After the step only "parent" is left.
    instance = {};
    Step();
    EXPECT_EQ(Scene::Current().NodeCount(), 1);
    EXPECT_THAT(Assets::Held(), IsEmpty());
}

TEST_F(AssetsTest, AFaultInATemplateNamesTheFileAndTheNode) {
    for (const std::string fault :
         {R"("odd": 1)", R"("components": {"odd": {}})", R"("components": {"Sign": {"odd": 1}})",
          R"("components": {"Sign": {"target": "odd"}})",
          R"("components": {"Sign": {"count": "odd"}})"}) {
        // The fault is put into child "b" of "a", hence the path "a/b", and each one carries the
        // word "odd" for the message to repeat.
        EXPECT_THAT([&] { Make(R"({"name": "a", "children": [{"name": "b", )" + fault + "}]}"); },
                    ThrowsMessage<std::exception>(
                        AllOf(HasSubstr("a test's template"), HasSubstr("a/b"), HasSubstr("odd"))));
    }
    Step();
    // The nodes made before the fault was met must not stay behind in the scene.
    EXPECT_EQ(Scene::Current().NodeCount(), 0);
}

TEST_F(AssetsTest, ASceneReplacesAllThatDoesNotSurviveALoad) {
    const Ref old = Node::Create("old");
    const Ref kept = Node::Create("kept");
    kept->survivesSceneLoad = true;
    Await(LoadScene("Test"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_NE(Scene::Current().Find("fresh"), nullptr);
}

}  // namespace
}  // namespace velmoria
