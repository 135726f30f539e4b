/*
 * Checks that the loader answers through callbacks in a later frame, and what it passes on when
 * something fails to load. The fixture writes a small set of assets before the engine starts;
 * tests issue requests, step a few frames and compare the collected texts, the logged errors and
 * the assets still held.
 */
#include <gmock/gmock.h>

#include "framework/assets/AddressableLoader.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AddressableLoaderTest : testing::Test, EngineHarness {
    AddressableLoaderTest() {
        // The @ stands for Assets/Addressables/, as the full paths expected below show. The label
        // notes covers the whole Texts folder, including a picture that cannot be decoded.
        host.WriteAsset("@catalogue.json", R"({"labels": {"notes": "@Texts"}})");
        host.WriteAsset("@Texts/a.txt", "first");
        host.WriteAsset("@Texts/b.png", "no text, and no picture either");
        host.WriteAsset("@Texts/c.txt", "last");
        host.WriteAsset("@Scenes/Beach.scene", R"({"children": [{"name": "sand"}]})");
        StartEngine();
    }

    AddressableLoader::LoadObj<TextAsset> Record() {
        return [this](AssetHandle<TextAsset> file) { texts.push_back(file ? file->text : "null"); };
    }

    std::vector<std::string> texts;
};

TEST_F(AddressableLoaderTest, AnswersLaterAndOnceWithTheAssetOrNull) {
    AddressableLoader& loader = AddressableLoader::Create();
    loader.LoadRes(IGameBundle::Texts, "/a.txt", Record());
    // Folder and name are joined as they are, so without its leading slash this asks for
    // Textsa.txt and the callback receives null.
    loader.LoadRes(IGameBundle::Texts, "a.txt", Record());
    loader.LoadByAddress("Assets/none.txt", Record());
    EXPECT_THAT(texts, IsEmpty());
    Step(3);
    EXPECT_THAT(texts, ElementsAre("first", "null", "null"));
    EXPECT_EQ(log.TakeErrors("Failed to load asset at path: Assets/Addressables/Textsa.txt"), 1);
    EXPECT_EQ(log.TakeErrors("Addressables load failed: Assets/none.txt\n"), 1);
    EXPECT_THAT(Assets::Held(), IsEmpty());

    // With a callback the asset was released again once the answer had been given; without one the
    // loader goes on holding it.
    loader.LoadRes<TextAsset>("Texts", "/c.txt", nullptr);
    Step(3);
    EXPECT_THAT(Assets::Held(), ElementsAre("Assets/Addressables/Texts/c.txt"));
}

TEST_F(AddressableLoaderTest, ALabelGivesWhatLoadsAndAnUnknownOneNothing) {
    for (const char* label : {"unknown", "notes"}) {
        AddressableLoader::Create().LoadAllAssetsByLabel<TextAsset>(label, [this](auto files) {
            if (!files) return texts.push_back("nothing");
            for (const auto& file : *files) texts.push_back(file->text);
        });
    }
    Step(4);
    // An unknown label calls back once with null, while a known one leaves out b.png and keeps the
    // others in order.
    EXPECT_THAT(texts, ElementsAre("nothing", "first", "last"));
    EXPECT_EQ(log.TakeErrors("Failed to load resources with label: unknown"), 1);
    EXPECT_EQ(log.TakeErrors("Failed to load asset: Assets/Addressables/Texts/b.png"), 1);
}

TEST_F(AddressableLoaderTest, ASceneReplacesTheOldOneBeforeItsActionRuns) {
    Ref<Node> old = Node::Create("old");
    std::vector<std::string> seen;
    AddressableLoader::Create().LoadSceneRun("Beach", [&](const Scene& scene) {
        for (const Node& root : scene.Roots()) seen.push_back(root.name);
    });
    EXPECT_THAT(seen, IsEmpty());
    Step(3);
    EXPECT_THAT(seen, testing::Contains("sand"));
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace velmoria
