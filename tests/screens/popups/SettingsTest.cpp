/*
 * Exercises the settings card: its switches, the cloud upload, and the clearing of data with its
 * confirmation. OpenAtHome gives the card the form that has the upload and clear buttons, and
 * AskToClear goes on from there to the confirmation. Bridge replies are scripted to fail or wait,
 * so that taps and closings can fall in the middle of a request. The parameterised test runs the
 * clearing once for each account situation.
 */
#include "PopupFixture.h"
#include "engine/host/Application.h"

namespace velmoria {
namespace {

struct SettingsTest : PopupFixture {
    void OpenAtHome() { Open(UIID::PanelSettings, {.isMain = true}); }

    void AskToClear() {
        OpenAtHome();
        TapLabel("清除数据");
        WaitForView(UIID::PanelClearDataConfirm);
        StepSeconds(0.4);
    }

    bool ShowsOn(const std::string& alias) const {
        return FindNode("BeachSwitch_" + alias + "/Thumb")->rect.AnchoredPosition().x > 0;
    }
};

TEST_F(SettingsTest, EachSwitchShowsAndChangesItsOwnSetting) {
    Start();
    User().SetShake(false);
    Open(UIID::PanelSettings);
    EXPECT_FALSE(FindNode("CloudSaveButton"));
    EXPECT_FALSE(FindNode("ClearDataButton"));
    EXPECT_TRUE(FindNode("PersonalizedAdsButton"));

    // Pairs a switch's alias with its key in the save, which differ for sound effects: "seffet" is
    // stored as "sfx". Shake was turned off above, so it alone starts from the off side.
    const std::pair<std::string, const char*> switches[] = {
        {"music", "music"}, {"seffet", "sfx"}, {"shake", "shake"}};
    for (const auto& [alias, key] : switches) {
        SCOPED_TRACE(alias);
        const bool before = alias != "shake";
        EXPECT_EQ(ShowsOn(alias), before);
        TapNode("BeachSwitch_" + alias);
        EXPECT_EQ(ShowsOn(alias), !before);
        EXPECT_EQ(StoredSave()[key].AsBool(before), !before);
    }
}

TEST_F(SettingsTest, AnUploadBlocksTheAccountButtonsAndThenClosesTheCard) {
    Start();
    StepSeconds(4);
    OpenAtHome();
    EXPECT_FALSE(FindNode("BeachExitButton"));
    host.bridge.Script("UploadCloudSave", Reply::Late);
    TapNode("CloudSaveButton");
    EXPECT_EQ(TextOf("CloudSaveButton"), "同步中…");
    Tap(*FindNode("CloudSaveButton"));
    Tap(*FindNode("ClearDataButton"));
    StepSeconds(0.5);
    EXPECT_EQ(CountCalls("UploadCloudSave"), 1);
    EXPECT_FALSE(IsOpen(UIID::PanelClearDataConfirm));

    host.bridge.Release();
    WaitForLabel("云存档同步成功");
    EXPECT_EQ(answers, Answers{false});
}

TEST_F(SettingsTest, AFailedUploadSaysWhyAndALateOneNothing) {
    Start();
    StepSeconds(4);
    OpenAtHome();
    host.bridge.Script("UploadCloudSave", Reply::Fail);
    TapLabel("同步云存档");
    WaitForLabel("同步失败，请检查网络后重试");
    host.bridge.cloudConfigured = false;
    TapLabel("同步云存档");
    WaitForLabel("云存档暂未开放，请稍后再试");

    host.bridge.cloudConfigured = true;
    host.bridge.Script("UploadCloudSave", Reply::Late);
    TapLabel("同步云存档");
    Close(UIID::PanelSettings);
    OpenAtHome();
    // This reply belongs to the card that was closed. A successful upload closes its own card, so
    // the reopened one would shut if the two were confused.
    host.bridge.Release();
    StepSeconds(0.5);
    EXPECT_TRUE(IsOpen(UIID::PanelSettings));
}

TEST_F(SettingsTest, ClearingCanBeDeclinedButNotInterruptedAndEndsInQuitting) {
    Start();
    AskToClear();
    TapLabel("暂不清除");
    WaitForClose(UIID::PanelClearDataConfirm);
    EXPECT_FALSE(StoredSave().IsNull());

    AskToClear();
    host.bridge.Script("deleteCloudArchive", Reply::Late);
    TapLabel("确认清除");
    // The deletion is still pending, so none of these taps may cancel it or lead on to quitting.
    for (const char* button : {"ClearCancelButton", "ClearCloseButton", "ClearConfirmButton"}) {
        Tap(*FindNode(button));
    }
    EXPECT_TRUE(HasLabel("清除中…"));
    EXPECT_FALSE(Application::IsQuitting());

    host.bridge.Release();
    TapLabel("退出游戏");
    EXPECT_TRUE(Application::IsQuitting());
    // The save has to be gone after the shutdown as well; a write on the way out would bring it
    // back.
    Quit();
    EXPECT_TRUE(StoredSave().IsNull());
}

struct ClearCase {
    const char* name;
    bool isAndroid;
    const char* signedIn;
    ScriptedBridge::Reply deletion;
    bool asksCloud;
    bool warns;
};

struct ClearDataTest : SettingsTest, testing::WithParamInterface<ClearCase> {};

TEST_P(ClearDataTest, DeletesOnlyTheOwnersArchiveAndSaysWhatRemains) {
    const ClearCase& test = GetParam();
    host.isAndroid = test.isAndroid;
    Start();
    // Start has already booted once under the fixture's account "player", and the second Boot
    // meets the account under test. A "guest" is then not the archive's owner: no deletion is
    // requested, and the message says that the archive remains.
    host.bridge.account = test.signedIn;
    host.bridge.Script("deleteCloudArchive", test.deletion);
    Boot();
    AskToClear();
    TapLabel("确认清除");
    WaitForLabel("退出游戏");
    EXPECT_EQ(CountCalls("deleteCloudArchive"), test.asksCloud ? 1 : 0);
    EXPECT_EQ(TextOf("ClearDataCard/Message").find("云存档未能删除") != std::string::npos,
              test.warns);
    EXPECT_TRUE(StoredSave().IsNull());
}

using Reply = ScriptedBridge::Reply;

// The empty first argument leaves the suite without a prefix. The lambda names each case, and
// GoogleTest needs those names to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    , ClearDataTest,
    testing::Values(ClearCase{"NeverBound", false, "", Reply::Succeed, false, false},
                    ClearCase{"Owner", true, "player", Reply::Succeed, true, false},
                    ClearCase{"Offline", true, "player", Reply::Fail, true, true},
                    ClearCase{"Guest", true, "guest", Reply::Succeed, false, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velmoria
