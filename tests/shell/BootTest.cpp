/*
 * Runs the whole start-up against a scripted host and checks which screen appears and what ends up
 * in the save. Each case prepares the host first (save, asset files, account, replies of the
 * bridge), since Launch reads them, then waits for labels or views. The Android cases hold replies
 * back with Reply::Late and let them go with Release, which makes the waiting states observable.
 */
#include "engine/scene/Scene.h"
#include "shell/ShellFixture.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using Reply = ScriptedBridge::Reply;

struct BootTest : ShellFixture {};

TEST_F(BootTest, ANewPlayerSeesTheCoverForTwoSecondsAndThenTheFirstLevelForFree) {
    Launch();
    EXPECT_TRUE(HasLabel("正在准备沙滩..."));
    WaitForLabel("正在准备沙画...");
    // The cover is still up after 1.8 seconds and the level must open within another 0.5, which
    // brackets the two seconds.
    StepSeconds(1.8);
    EXPECT_EQ(Scene::Current().name, "Boot");
    EXPECT_FALSE(FindNode("btnload"));

    const BlankView& level = WaitForView<BlankView>(UIID::PanelGame, 0.5);
    EXPECT_EQ(Scene::Current().name, "Main");
    EXPECT_TRUE(HasLabel("正在准备关卡..."));
    // The view's first argument is the number of levels passed, here 0, which leads to level id
    // 10. Stamina is still 5 although a level was entered.
    EXPECT_EQ(ArgOr(level.args, 0, -1), 0);
    EXPECT_EQ(StoredSave()["sand"]["curLevelId"].AsInt(), 10);
    EXPECT_EQ(StoredSave()["sand"]["stamina"].AsInt(), 5);
}

TEST_F(BootTest, TheFirstScreenDependsOnProgressAndStamina) {
    const struct {
        int level;
        int stamina;
        UIID screen;
        int staminaLeft;
    } cases[] = {
        {2, 0, UIID::PanelGame, 0},
        {3, 2, UIID::PanelGame, 1},
        {3, 0, UIID::PanelHome, 0},
        {4, 2, UIID::PanelHome, 2},
    };
    for (const auto& player : cases) {
        SeedSave([&player](UserRunData& save) {
            save.level = player.level;
            save.sand.stamina = player.stamina;
        });
        Launch();
        Reveal(player.screen);
        EXPECT_EQ(User().Sand().stamina, player.staminaLeft) << player.level;
    }
}

TEST_F(BootTest, StartUpRollsTheShopAndRestoresThePicturesOfPassedLevels) {
    SeedLevel(9);
    Launch();
    bool rolledWithTables = false;
    // The hook is set after Launch but before the tables are in. It records whether a level row
    // can be found at the moment of the roll, so a roll that runs too early is noticed.
    PortUIFlow::SetShopRoll([&] { rolledWithTables = PortConfig::LevelByPassNum(0) != nullptr; });
    Reveal(UIID::PanelHome);
    EXPECT_TRUE(rolledWithTables);
    EXPECT_THAT(User().Sand().ownCollects, ElementsAre(1001, 1003));
    EXPECT_EQ(User().Sand().curLevelId, 30);
}

TEST_F(BootTest, AHugeCounterOnALoopingChainDoesNotHang) {
    // Ids 2, 3 and 4 form a loop that is entered from 1. The counter means 2,000,000,000 passed
    // levels; after the step from 1, 1,999,999,999 remain, which modulo 3 is 1, one place past id
    // 2, so id 3. Its reward is owned once, however often the loop passes it.
    host.WriteAsset(LevelsAddress, R"({"1": {"id": 1, "next": 2}, "2": {"id": 2, "next": 3},
        "3": {"id": 3, "next": 4, "reward": 7}, "4": {"id": 4, "next": 2}})");
    SeedLevel(2'000'000'001);
    Launch();
    Reveal(UIID::PanelHome);
    EXPECT_EQ(User().Sand().curLevelId, 3);
    EXPECT_THAT(User().Sand().ownCollects, ElementsAre(7));
}

TEST_F(BootTest, ABrokenTableIsLoggedAndLeavesTheSaveAlone) {
    SeedLevel(3);
    const Json before = StoredSave();
    const auto bootFails = [&](std::string_view message) {
        Launch();
        // Three seconds are more than the cover's two, so a flow that went on in spite of the
        // error would have started by now.
        StepSeconds(3);
        EXPECT_THAT(log.Errors(), ElementsAre(testing::ContainsRegex(message)));
        // Empties the log, so that the second call sees only its own error.
        log.TakeErrors("");
        EXPECT_EQ(PortUIFlow::Generation(), 0);
        EXPECT_TRUE(PortConfig::Initialize().Failed());
        EXPECT_TRUE(PortConfig::Rows(PortConfig::Shop).empty()) << "all tables or none";
        EXPECT_EQ(StoredSave(), before);
    };
    // The syntax error sits on the second line, and the message has to name both the file and that
    // line. The second call covers a file that is not there at all.
    host.WriteAsset(LevelsAddress, "{\n\"10\": }");
    bootFails("Assets/Addressables/Pelora/WeChat/configs/levelQPCfg.json.*line 2");
    host.RemoveAsset(LevelsAddress);
    bootFails("Assets/Addressables/Pelora/WeChat/configs/levelQPCfg.json");
}

TEST_F(BootTest, AFailedStartOfTheAssetSystemIsRetriedWithoutANewLogin) {
    host.isAndroid = true;
    // The account is already known, so any Login call would come from the retry itself.
    host.bridge.account = "player";
    host.RemoveAsset("@catalogue.json");
    Launch();
    WaitForLabel("重新加载");
    EXPECT_EQ(log.TakeErrors("Velmoria Addressables initialization failed: "), 1);

    host.WriteAsset("@catalogue.json", R"({"labels": {}})");
    TapLabel("重新加载");
    Reveal(UIID::PanelGame);
    EXPECT_TRUE(host.bridge.Calls("Login").empty());
}

TEST_F(BootTest, OnAndroidTheLoginButtonStaysUntilALoginSucceeds) {
    host.isAndroid = true;
    host.bridge.Script("Login", Reply::Fail);
    Launch();
    EXPECT_TRUE(HasLabel("正在检查账号并加载云存档..."));
    TapLabel("登录并开始");
    WaitForLabel("登录并开始");

    host.bridge.Script("Login", Reply::Late);
    // The position is taken before the first tap, so the second one lands on the same spot
    // whatever the button does meanwhile. Only one of the two may log in: with the earlier failure
    // that makes two calls.
    const Vec2 button = FindNode("btnload")->rect.World().Center();
    Tap(button);
    Tap(button);
    StepSeconds(5);
    EXPECT_TRUE(HasLabel("正在登录并加载云存档..."));
    EXPECT_EQ(host.bridge.Calls("Login").size(), 2u);

    host.bridge.Release();
    Reveal(UIID::PanelGame);
}

TEST_F(BootTest, OnAndroidTheGameWaitsForTheCloudCopyAndStartsFromIt) {
    host.isAndroid = true;
    host.bridge.account = "player";
    // Level 8 in the cloud leads to the home screen, while an empty save would lead to the first
    // level, so the screen itself shows which copy was used.
    host.bridge.archives["player"] = R"({"level": 8, "sand": {"gold": 77}})";
    host.bridge.Script("loadFromCloud", Reply::Late);
    Launch();
    StepSeconds(10);
    EXPECT_TRUE(HasLabel("正在检查账号并加载云存档..."));

    host.bridge.Release();
    Reveal(UIID::PanelHome);
    EXPECT_EQ(StoredSave()["sand"]["gold"].AsInt(), 77);
}

TEST_F(BootTest, EveryViewIdHasARecord) {
    Launch();
    // Relies on the ids being consecutive and on PanelClearDataConfirm being the last; an id added
    // after it would not be checked.
    for (int id = 0; id <= static_cast<int>(UIID::PanelClearDataConfirm); ++id) {
        EXPECT_TRUE(UIMgr::Instance()->GetUIConf(static_cast<UIID>(id))) << id;
    }
}

}  // namespace
}  // namespace velmoria
