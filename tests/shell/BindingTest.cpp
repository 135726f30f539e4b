/*
 * Checks the helpers that connect view code to nodes by field name, and those that put sprites and
 * skeleton skins on nodes. The UI cases build a small tree from JSON, bind a field through
 * PortUIBinding, and then tap or measure the node found. The sprite cases start loads and step
 * until they settle, because the order of completion and the ownership of assets are what matters.
 * Cases that replace asset files stop the engine first and start it again afterwards.
 */
#include "engine/animation/SkeletonHolder.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/WidgetTest.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

using BindingTest = WidgetTest;
using testing::ElementsAre;

TEST_F(BindingTest, ComponentDataComesBeforeNamesAndAliasesReplaceTheFieldName) {
    Node& root = OnCanvas(R"({
        "components": {"PeloraNodeBinding": {"records": {"View": {"okBtn": "&real"}}}},
        "children": [{"name": "okBtn"}, {"name": "refreshBtn"},
                     {"name": "box", "active": false, "children": [{"name": "real"}]}]})");
    // A record in the component data beats both a child that bears the field's name and the alias
    // that is passed in.
    EXPECT_EQ(PortUIBinding::Node(root, "okBtn", {"box"}), root.Find("box/real"));
    EXPECT_EQ(PortUIBinding::Node(root, "refreshBtn"), root.Find("refreshBtn"));
    // Aliases are tried in order, so "real" wins over "box" after "btNext" misses. The search also
    // enters inactive nodes. Once aliases are given, the field's own name no longer counts, which
    // is why the next lookup finds nothing although refreshBtn exists.
    EXPECT_EQ(PortUIBinding::Node(root, "refreshBtn", {"btNext", "real", "box"}),
              root.Find("box/real"));
    EXPECT_EQ(PortUIBinding::Node(root, "refreshBtn", {"btNext"}), nullptr);
    EXPECT_EQ(PortUIBinding::Node(nullptr, "okBtn"), nullptr);

    // Results are kept per field and alias list: the same field gave different answers above.
    // Adding btNext later does not undo the miss, while a hit whose node has been destroyed turns
    // into null instead of a dangling pointer.
    root.AddChild("btNext");
    root.Find("refreshBtn")->Destroy();
    Step();
    EXPECT_EQ(PortUIBinding::Node(root, "refreshBtn", {"btNext"}), nullptr)
        << "a miss is remembered";
    EXPECT_EQ(PortUIBinding::Node(root, "refreshBtn"), nullptr);
}

TEST_F(BindingTest, OnlyALabelThatRunsFreeTakesTheSizeOfItsText) {
    Node& root = OnCanvas(R"({"children": [
        {"name": "free", "children": [{"name": "label", "components": {"Text": {"fontSize": 10}}}]},
        {"name": "wrapped", "size": [50, 60], "components": {"Text": {"wordWrap": true}}}]})");
    // The unknown field has to pass without effect. "free" has no Text of its own, so the one on
    // its child is used.
    for (const char* field : {"free", "wrapped", "missing"})
        PortUIBinding::Text(root, field, "沙画");
    // Two glyphs at font size 10 give a width of 20. The wrapped label keeps its authored 50 by
    // 60, because its width decides where lines break.
    EXPECT_EQ(root.Find("free/label")->rect.Size(), Vec2(20, 13));
    EXPECT_EQ(root.Find("wrapped")->rect.Size(), Vec2(50, 60));
    EXPECT_EQ(root.Find("wrapped")->Get<Text>()->GetText(), "沙画");
    PortUIBinding::Text(root, "free", "");
    // An empty text shrinks the label to 1 by 1, not to zero.
    EXPECT_EQ(root.Find("free/label")->rect.Size(), Vec2(1, 1));
}

TEST_F(BindingTest, ClickReplacesEarlierActionsEvenFromInsideOne) {
    Node& root = OnCanvas(R"({"name": "ok", "children": [
        {"size": [80, 80], "components": {"Image": {}}}]})");
    // The first action fails the test if it survives the second Click. The second action then
    // replaces itself while it is running: the first tap only installs the counter, without
    // calling it in the same click, and the second tap counts once.
    PortUIBinding::Click(root, "ok", [] { FAIL(); });
    const Button* button =
        PortUIBinding::Click(root, "ok", [&] { PortUIBinding::Click(root, "ok", count); });
    // The bound node has no graphic itself, so the button targets the Image of its child, which is
    // also what the taps hit.
    EXPECT_EQ(button->TargetGraphic(), root.Child(0).Get<Image>());
    Tap(root.Child(0));
    Tap(root.Child(0));
    EXPECT_EQ(calls, 1);
}

TEST_F(BindingTest, SwitchesReportEachFlipWithOrWithoutAToggleComponent) {
    // The extra text goes inside the components object, so the second round has a Toggle component
    // and the first does not. Both must behave alike.
    for (const std::string extra : {"", R"(, "Toggle": {})"}) {
        Node& node =
            OnCanvas(R"({"name": "music", "size": [80, 80], "components": {"Image": {})" + extra +
                     R"(}, "children": [{"name": "close"}, {"name": "checkmark"}]})");
        std::vector<bool> reported;
        // Binding again replaces the callback and the state. Setting the initial state is not
        // reported, so the list holds exactly the three flips made by taps.
        PortUIBinding::Toggle(node, "music", false, [](bool) { FAIL(); });
        PortUIBinding::Toggle(node, "music", true, [&](bool on) { reported.push_back(on); });
        for (const bool on : {true, false, true}) {
            EXPECT_EQ(node.Find("checkmark")->ActiveSelf(), on);
            EXPECT_EQ(node.Find("close")->ActiveSelf(), !on);
            Tap(node);
        }
        EXPECT_THAT(reported, ElementsAre(false, true, false));
    }
}

TEST_F(BindingTest, RawSurfaceStandsInForAnotherGraphic) {
    Node& bare = OnCanvas("{}");
    // A node without a graphic carries the raw image itself.
    EXPECT_EQ(&PortUIBinding::RawSurface(bare)->GetNode(), &bare);

    Node& pictured = OnCanvas(R"({"size": [30, 40], "components": {"Image": {}}})");
    // With an Image present, that Image is disabled and the surface takes its size. It ignores
    // raycasts, and a second call returns the same surface instead of adding another.
    const RawImage* surface = PortUIBinding::RawSurface(pictured);
    EXPECT_FALSE(pictured.Get<Image>()->Enabled());
    EXPECT_FALSE(surface->raycastTarget);
    EXPECT_EQ(surface->GetNode().rect.Size(), Vec2(30, 40));
    EXPECT_EQ(PortUIBinding::RawSurface(pictured), surface);
}

TEST_F(BindingTest, OnlyTheLastSpriteAskedForShowsAndAllGoWithTheNode) {
    const std::string slow = "Assets/Addressables/BeachUI/mascot.png";
    const std::string wanted = PortConfig::Raw + "uiSprites/items/jbi.png";
    // Holding the wanted sprite beforehand lets its request finish early, so the slower mascot
    // arrives later and must not replace it.
    auto loaded = Assets::LoadNow<Sprite>(wanted);
    Node& node = OnCanvas("{}");
    PortSpriteBinding::Set(node, slow);
    const Task<> failing =
        node.Get<PortSpriteBinding>()->SetSprite(PortConfig::Raw + "nowhere.png");
    PortSpriteBinding::Set(node, wanted);
    // Waiting for the failing request and two more steps gives the outdated loads time to do harm
    // before the picture is checked.
    ASSERT_TRUE(StepUntil([&] { return !failing.IsRunning(); }));
    Step(2);
    EXPECT_EQ(node.Get<Image>()->GetSprite()->texture, loaded->texture);
    EXPECT_EQ(log.TakeErrors("nowhere.png"), 1);

    // The test's own handle has to go first, so that what is still held belongs to the binding
    // alone. Overtaken sprites stay held too, until the node is destroyed; the failed one holds
    // nothing.
    loaded.Release();
    EXPECT_THAT(Assets::Held(), ElementsAre(slow, wanted));
    node.Destroy();
    Step();
    EXPECT_THAT(Assets::Held(), ElementsAre());
}

TEST_F(BindingTest, AGeneratedSpriteIsPreferredToItsRawPicture) {
    StopEngine();
    // The generated asset mirrors the raw path below Generated/Sprites with ".asset" appended. Its
    // border of 7 is written only here, so finding it on the sprite proves which of the two was
    // loaded.
    host.WriteAsset("Assets/Addressables/Pelora/Generated/Sprites/uiSprites/items/jbi.png.asset",
                    R"({"picture": "@Pelora/Raw/uiSprites/items/jbi.png", "border": 7})");
    StartEngine();
    Node& node = Node::Create("icon");
    PortSpriteBinding::Set(node, PortConfig::Raw + "uiSprites/items/jbi.png");
    // The node starts without an Image; the component appears once there is a sprite to show.
    ASSERT_TRUE(StepUntil([&] { return node.Get<Image>() != nullptr; }));
    EXPECT_EQ(node.Get<Image>()->GetSprite()->border, Vec4(7));
}

TEST_F(BindingTest, ItemDressesTheSkeletonFromTheItemTable) {
    StopEngine();
    host.WriteAsset(PortConfig::WeChat + "configs/levelQPCfg.json", "{}");  // large, and not needed
    StartEngine();
    // The tables must be ready before Item is called, because the skin is looked up in them.
    const Task<> tables = PortConfig::Initialize();
    ASSERT_TRUE(StepUntil([&] { return tables.Succeeded(); }));
    Node& root = Make(R"({"children": [{"name": "itemSpine", "active": false, "components": {
        "SkeletonGraphic": {"skeleton": "@Pelora/Raw/skeletons/item/item.skeleton"}}}]})");
    const SkeletonPlayer& player = root.GetInChildren<SkeletonHolder>()->Player();
    // The skeleton's node is inactive and still gets dressed. Both calls run before anything is
    // checked, so the expected skin and animation are the state after the second.
    PortSpriteBinding::Item(root, 4001, true);
    PortSpriteBinding::Item(root, -5, false);
    EXPECT_EQ(player.Skin(), "remove");
    EXPECT_EQ(player.CurrentAnimation(), "daoju_2");
}

}  // namespace
}  // namespace velmoria
