/*
 * Follows a save along the whole path: login, download, the choice between the local and the cloud
 * copy, and the uploads after it. The better copy becomes the save, is bound to the account and,
 * where the local one won, goes up. Until that sync succeeds uploads stay blocked, though a manual
 * upload repeats it. The tests tell from level and gold which copy was kept. Steps of 4 seconds
 * outlast the upload spacing, and steps of 26 outlast a download.
 */
#include "engine/io/Store.h"
#include "save/SaveFixture.h"

namespace velmoria {
namespace {

using CloudSyncTest = SaveFixture;

// The level and then the stamp decide which copy wins, while gold marks whose copy it was. An
// empty boundTo gives a save that belongs to no account yet.
std::string Save(int level, std::int64_t stamp, int gold, std::string boundTo = "") {
    return UserRunData{.sand = {.gold = gold},
                       .sandCloudAccountId = std::move(boundTo),
                       .sandSavedAtUnixMilliseconds = stamp,
                       .level = level}
        .ToJson();
}

TEST_F(CloudSyncTest, TheFirstLoginUploadsAndBindsTheSave) {
    User().SetGold(7);
    int ready = 0;
    Ads().CloudSaveReady.Subscribe([&] { ++ready; });
    EXPECT_EQ(LogIn("ann"), true);
    EXPECT_EQ(Archive("ann").sand.gold, 7);
    EXPECT_EQ(Stored().sandCloudAccountId, "ann");
    EXPECT_EQ(LogIn("ann"), true);
    EXPECT_THAT(bridge.Calls("loadFromCloud"), ElementsAre("UserData")) << "synced only once";
    EXPECT_EQ(ready, 1);

    User().SetSfx(false);
    StepSeconds(4);
    EXPECT_TRUE(Archive("ann").sfx) << "a setting alone is not uploaded";
}

TEST_F(CloudSyncTest, EveryUploadNamesTheAccountItIsFor) {
    struct Case {
        const char* name;
        std::string local, cloud;
    };
    // The saves here are bound to nobody, so the account has to be written into each before it
    // leaves. An empty cloud text stands for no archive at all.
    const Case cases[] = {{"no archive", Save(3, 1, 1), ""},
                          {"local wins", Save(12, 1, 1), Save(11, 9, 2)},
                          {"cloud wins", Save(11, 9, 1), Save(12, 1, 2)}};
    for (const auto& [name, local, cloud] : cases) {
        SCOPED_TRACE(name);
        RestartWith(local);
        bridge.archives.clear();
        if (!cloud.empty()) bridge.archives["ann"] = cloud;
        bridge.calls.clear();
        EXPECT_EQ(LogIn("ann"), true);
        User().AddProps("magnet", 1);
        Ads().UploadCloudSave(Record());
        StepSeconds(4);
        EXPECT_THAT(TakeAnswers(), ElementsAre("ok saved"));
        for (const ScriptedBridge::Call& call : bridge.calls) {
            if (call.method != "saveToCloud" && call.method != "UploadCloudSave") continue;
            SCOPED_TRACE(call.method);
            EXPECT_EQ(UserRunData::FromJson(call.arguments[1])->sandCloudAccountId, "ann");
        }
    }
}

TEST_F(CloudSyncTest, TheHigherLevelWinsThenTheLaterStamp) {
    struct Case {
        std::string local, cloud;
        bool cloudWins;
    };
    // With no local save even level 0 from the cloud wins. Level 12 with stamp 1 beats level 11
    // with stamp 9; at equal levels stamp 6 beats 5, and a full tie keeps the local copy.
    const Case cases[] = {{"", Save(0, 0, 2), true},
                          {Save(12, 1, 1), Save(11, 9, 2), false},
                          {Save(11, 9, 1), Save(12, 1, 2), true},
                          {Save(5, 5, 1), Save(5, 5, 2), false},
                          {Save(5, 5, 1), Save(5, 6, 2), true}};
    for (const auto& [local, cloud, cloudWins] : cases) {
        SCOPED_TRACE(local + " against " + cloud);
        RestartWith(local);
        bridge.archives["ann"] = cloud;
        int shownGold = 0;
        // Gold stays 0 here unless SandChanged fires, so it has to fire when the local copy wins
        // as well.
        User().SandChanged.Subscribe([&] { shownGold = User().Gold(); });
        EXPECT_EQ(LogIn("ann"), true);
        EXPECT_EQ(shownGold, cloudWins ? 2 : 1);
        EXPECT_EQ(Stored().sand.gold, shownGold);
        EXPECT_EQ(Archive("ann").sand.gold, shownGold);
        // The texts are compared whole, because uploading the winner again would change the
        // archive, if only by binding it to the account.
        EXPECT_EQ(bridge.archives["ann"] == cloud, cloudWins) << "a winner is not uploaded again";
    }
}

TEST_F(CloudSyncTest, AnInvalidArchiveIsNeitherAdoptedNorOverwritten) {
    // These are cut off, not an object, wrongly typed, out of range, nested too deep or not valid
    // UTF-8. 4294967297 is 2^32 + 1, which would turn into level 1 if it were cut to 32 bits, and
    // 1e400 exceeds what a double can hold. The last one hides its nesting in an unknown field.
    const std::string invalid[] = {
        Save(9, 9, 9).substr(0, 200),
        "null",
        " ",
        "[1]",
        R"({"level":9,"sand":{"props":[]}})",
        R"({"level":4294967297})",
        std::string(50'000, '[') + std::string(50'000, ']'),
        R"({"level":9,"slide":1e400})",
        "{\"level\":9,\"version\":\"\xff\"}",
        R"({"level":9,"future":)" + std::string(64, '[') + std::string(64, ']') + "}"};
    for (const std::string& text : invalid) {
        bridge.archives["ann"] = text;
        // Login succeeds without a sync. No restart is needed between the texts, because a failed
        // sync is tried again later in the same run.
        EXPECT_EQ(LogIn("ann"), true);
        User().SetGold(3);
        Ads().UploadCloudSave(Record());
        StepSeconds(4);
        EXPECT_THAT(TakeAnswers(), ElementsAre("failed cloud_download_failed"));
        EXPECT_EQ(Stored().level, 1);
        EXPECT_TRUE(bridge.archives["ann"] == text);
    }
    EXPECT_TRUE(
        log.Count("[BaseData] Invalid cloud snapshot; uploads remain blocked: empty_cloud"));
}

TEST_F(CloudSyncTest, AManualUploadRepeatsTheSyncThatFailed) {
    bridge.Script("loadFromCloud", Reply::Fail);
    EXPECT_EQ(LogIn("ann"), true);
    User().SetGold(3);
    // Time alone does not repeat the failed download, so the automatic upload stays blocked.
    StepSeconds(4);
    EXPECT_THAT(bridge.archives, IsEmpty());

    bridge.Script("loadFromCloud", Reply::Succeed);
    Ads().UploadCloudSave(Record());
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok saved"));
    EXPECT_EQ(Archive("ann").sand.gold, 3);
}

TEST_F(CloudSyncTest, AManualUploadLogsInOrSaysWhyItCannot) {
    const auto upload = [&] {
        Ads().UploadCloudSave(Record());
        Settle();
    };
    // Each call gets one step further: no cloud, then a login that fails, then a login with an
    // upload. The fourth finds another account at the host than the session began with, and sends
    // nothing to it.
    bridge.cloudConfigured = false;
    upload();
    bridge.cloudConfigured = true;
    bridge.Script("Login", Reply::Fail);
    upload();
    bridge.Script("Login", Reply::Succeed);
    upload();
    bridge.account = "bob";
    upload();
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed not_configured", "failed login_failed",
                                           "ok saved", "failed account_mismatch"));
    EXPECT_TRUE(Ads().IsLoggedIn());
    EXPECT_FALSE(bridge.archives.contains("bob"));
}

TEST_F(CloudSyncTest, TheEndOfTheSessionVoidsADownloadAndStopsUploads) {
    bridge.archives["ann"] = Save(9, 9, 9);
    bridge.Script("loadFromCloud", Reply::Late);
    // No value means that the login is still open, because it waits for the download.
    EXPECT_EQ(LogIn("ann"), std::nullopt);
    Ads().Login(RecordFlag());
    User().TrySyncFromCloud(RecordFlag());
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed", "failed")) << "one at a time";

    // The sign-out comes before the answer, so level 9 arrives for a session that is over and must
    // be dropped.
    bridge.SignOut();
    bridge.Release();
    Settle();
    User().SetGold(1);
    StepSeconds(4);
    EXPECT_EQ(User().GetLevel(), 1);
    EXPECT_EQ(bridge.archives["ann"], Save(9, 9, 9));
    EXPECT_EQ(Ads().CloudAccountId(), "");
}

TEST_F(CloudSyncTest, ALateDownloadIsNeverTakenForTheNextAccounts) {
    // Neither archive names an owner, so the text cannot tell Ann's answer from Bob's. Ann's level
    // 50 would beat the local save if it were taken for his.
    bridge.archives = {{"ann", Save(50, 1, 1)}, {"bob", Save(20, 1, 2)}};
    bridge.Script("loadFromCloud", Reply::Late);
    LogIn("ann");
    StepSeconds(26);
    LogIn("bob");
    bridge.Release();
    Settle();
    EXPECT_EQ(User().GetLevel(), 1);
    EXPECT_TRUE(log.Count("[CloudSave] Dropped a download answer"));

    bridge.Release();
    Settle();
    EXPECT_EQ(User().GetLevel(), 20);
    EXPECT_EQ(Stored().sandCloudAccountId, "bob");
}

// Ann's first download goes unanswered in time; another device raises her archive; she logs in
// again. The answer of the first download, whether it comes first or never, is not the second's.
TEST_F(CloudSyncTest, AnOlderDownloadsAnswerNeverRollsTheSameAccountBack) {
    for (const Reply firstAnswer : {Reply::Late, Reply::Never}) {
        SCOPED_TRACE(firstAnswer == Reply::Late ? "late" : "lost");
        RestartWith("");
        bridge.calls.clear();
        bridge.archives["ann"] = Save(10, 1, 1, "ann");
        bridge.Script("loadFromCloud", firstAnswer);
        EXPECT_EQ(LogIn("ann"), std::nullopt);
        StepSeconds(26);
        bridge.archives["ann"] = Save(50, 2, 5, "ann");
        bridge.Script("loadFromCloud", Reply::Late);
        LogIn("ann");
        // Releasing one answer may lead to another download, so the loop goes on while answers
        // wait, up to three.
        for (int answer = 0; answer < 3 && bridge.LateAnswers() > 0; ++answer) {
            bridge.Release();
            Settle();
        }
        EXPECT_EQ(User().GetLevel(), 50);
        User().AddProps("magnet", 1);
        StepSeconds(4);
        EXPECT_EQ(Archive("ann").level, 50);
        EXPECT_EQ(Archive("ann").sand.gold, 5);
        // Three requests in both rounds: the one that timed out, the one of the second login, and
        // one more because an answer that may belong to the first is not adopted.
        EXPECT_EQ(bridge.Calls("loadFromCloud").size(), 3u) << "asked once more";
    }
}

TEST_F(CloudSyncTest, ADownloadThatIsNeverAnsweredHoldsBackNoOtherAccount) {
    bridge.archives = {{"ann", Save(50, 1, 1)}, {"bob", Save(20, 1, 2)}};
    bridge.Script("loadFromCloud", Reply::Never);
    EXPECT_EQ(LogIn("ann"), std::nullopt);
    StepSeconds(26);
    bridge.Script("loadFromCloud", Reply::Succeed);
    EXPECT_EQ(LogIn("bob"), true);
    EXPECT_EQ(User().GetLevel(), 20);

    User().SetGold(7);
    StepSeconds(4);
    EXPECT_EQ(Archive("bob").sand.gold, 7) << "automatic uploads are back";
    Ads().UploadCloudSave(Record());
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok saved"));
    EXPECT_EQ(Archive("ann").level, 50);
}

TEST_F(CloudSyncTest, AnArchiveBoundToAnotherAccountIsNeverTakenWhateverItsTurn) {
    bridge.archives = {{"ann", Save(50, 1, 1, "ann")}, {"bob", Save(20, 1, 2, "bob")}};
    bridge.Script("loadFromCloud", Reply::Late);
    LogIn("ann");
    StepSeconds(26);
    LogIn("bob");
    bridge.Release(1);  // Bob's answer overtakes Ann's, and Bob asks again
    Settle();
    bridge.Release(0);  // Ann's comes when only Bob's downloads seem to be waiting
    Settle();
    EXPECT_EQ(User().GetLevel(), 1);
    EXPECT_TRUE(log.Count("[CloudSave] Dropped a downloaded archive bound to another account."));

    // Bob asks again after an answer is dropped, so the number left to release is not fixed.
    while (bridge.LateAnswers() > 0) {
        bridge.Release();
        Settle();
    }
    EXPECT_EQ(User().GetLevel(), 20);
    EXPECT_EQ(Stored().sandCloudAccountId, "bob");
    User().SetGold(7);
    StepSeconds(4);
    EXPECT_EQ(Archive("bob").level, 20);
    EXPECT_EQ(Archive("bob").sand.gold, 7);
    EXPECT_EQ(Archive("ann").level, 50);
}

TEST_F(CloudSyncTest, AfterLostAnswersTheNextAccountSyncsWithItsOwnBoundArchive) {
    // Two answers are lost before the third login. Levels 50 and 40 would both beat 20, so a wrong
    // choice would show.
    bridge.archives = {{"ann", Save(50, 1, 1, "ann")},
                       {"bob", Save(40, 1, 1, "bob")},
                       {"cid", Save(20, 1, 2, "cid")}};
    bridge.Script("loadFromCloud", Reply::Never);
    LogIn("ann");
    StepSeconds(26);
    LogIn("bob");
    StepSeconds(26);
    bridge.Script("loadFromCloud", Reply::Succeed);
    EXPECT_EQ(LogIn("cid"), true);
    EXPECT_EQ(User().GetLevel(), 20);
    EXPECT_EQ(Stored().sandCloudAccountId, "cid");
}

TEST_F(CloudSyncTest, AHostThatKeepsSendingAnotherAccountsArchiveEndsTheDownload) {
    // Bob's archive is bound to Ann, so it may be neither adopted nor overwritten. Her lost answer
    // makes the first wrong archive look like hers coming late, which is a reason to ask again,
    // but not for ever.
    bridge.archives = {{"ann", Save(50, 1, 1, "ann")}, {"bob", Save(50, 1, 1, "ann")}};
    bridge.Script("loadFromCloud", Reply::Never);
    LogIn("ann");
    StepSeconds(26);
    bridge.Script("loadFromCloud", Reply::Succeed);
    EXPECT_EQ(LogIn("bob"), true) << "logged in, though not synced";
    const std::size_t asked = bridge.Calls("loadFromCloud").size();
    StepSeconds(30);
    EXPECT_EQ(bridge.Calls("loadFromCloud").size(), asked) << "it stopped asking";
    // The count includes Ann's own request, which leaves Bob three at most.
    EXPECT_LE(asked, 4u);

    User().SetGold(7);
    Ads().UploadCloudSave(Record());
    StepSeconds(4);
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed cloud_download_failed"));
    EXPECT_EQ(User().GetLevel(), 1);
    EXPECT_EQ(bridge.archives["bob"], Save(50, 1, 1, "ann"));
}

TEST_F(CloudSyncTest, AClearIsFinalForTheRun) {
    LogIn("ann");
    User().SetLevel(9);
    User().ClearAllData(RecordFlag(), true);
    Settle();
    // The gold changes in memory but reaches neither the store nor the cloud, even after the
    // delete has finished.
    User().SetGold(5);
    User().UploadCloudSave(Record());
    StepSeconds(4);
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok", "failed cloud_delete_in_progress"));
    // A login would sync and could bring a save back, so it still fails in this run after the
    // clear is done.
    EXPECT_EQ(LogIn("ann"), false);
    EXPECT_EQ(User().Gold(), 5);
    EXPECT_FALSE(Store().Has("UserData"));
    EXPECT_THAT(bridge.archives, IsEmpty());
    Restart();
    EXPECT_EQ(User().GetLevel(), 1);
}

}  // namespace
}  // namespace velmoria
