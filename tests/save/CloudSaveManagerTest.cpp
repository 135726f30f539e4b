/*
 * Drives CloudSaveManager directly with short texts in place of real saves, and reads off the
 * bridge which text left and when. A running upload or a download holds the next upload back,
 * automatic ones also keep about three seconds apart, and a newer text takes the place of a
 * waiting one. Manual uploads leave through UploadCloudSave and automatic ones through
 * saveToCloud. StepSeconds passes those waits, while Settle delivers answers without reaching
 * them.
 */
#include "engine/scene/Time.h"
#include "framework/data/CloudSaveManager.h"
#include "save/SaveFixture.h"

namespace velmoria {
namespace {

// Signed in and synced, with nothing under way and the game's clock stopped.
class CloudSaveManagerTest : public SaveFixture {
protected:
    CloudSaveManagerTest() {
        LogIn("ann");
        Time::SetScale(0);
        // Four seconds let the upload spacing run out, so the first automatic upload of a test
        // leaves at once.
        StepSeconds(4);
        bridge.calls.clear();
    }

    static CloudSaveManager& Cloud() { return *CloudSaveManager::Instance(); }
    void Upload(const char* text, bool manual = false) {
        Cloud().SaveToCloud("A", text, Record(), manual);
    }
};

TEST_F(CloudSaveManagerTest, AutomaticUploadsAreMergedAndSpaced) {
    // The first text leaves at once. The other two share one upload a little over three seconds
    // later, which carries the newer text and answers both callbacks.
    for (const char* text : {"1", "2", "3"}) Upload(text);
    StepSeconds(2.9);
    EXPECT_THAT(bridge.Calls("saveToCloud"), ElementsAre("A|1"));
    StepSeconds(0.3);
    EXPECT_THAT(bridge.Calls("saveToCloud"), ElementsAre("A|1", "A|3"));
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok saved", "ok saved", "ok saved"));
}

TEST_F(CloudSaveManagerTest, AManualUploadWaitsOnlyForTheRunningOne) {
    bridge.Script("saveToCloud", Reply::Late);
    Upload("1");
    // This waits for "1" but not for the spacing. The automatic "3" then joins it: the newer text
    // goes out, still as a manual upload.
    Upload("2", true);
    Upload("3");
    Settle();
    EXPECT_THAT(bridge.Calls("UploadCloudSave"), IsEmpty());
    bridge.Release();
    Settle();
    EXPECT_THAT(bridge.Calls("UploadCloudSave"), ElementsAre("A|3"));
}

TEST_F(CloudSaveManagerTest, PausingAndQuittingFlushThePendingUpload) {
    Upload("1");
    Upload("2");
    Settle();
    engine->SetPaused(true);
    EXPECT_THAT(bridge.Calls("saveToCloud"), ElementsAre("A|1", "A|2"));
    Upload("3");
    Settle();
    Restart();
    EXPECT_THAT(bridge.Calls("saveToCloud"), ElementsAre("A|1", "A|2", "A|3"));
}

TEST_F(CloudSaveManagerTest, EveryUploadThatCannotGoSaysWhy) {
    Cloud().SaveToCloud(" ", "1", Record(), false);
    Upload("");
    EXPECT_THAT(TakeAnswers(),
                ElementsAre("failed invalid_archive_data", "failed invalid_archive_data"));

    bridge.Script("UploadCloudSave", Reply::Throw);
    Upload("1", true);
    Upload("2");
    // A download is refused while "2" waits, and the save for "B" then pushes "2" out.
    Cloud().LoadFromCloud("A", Record());
    Cloud().SaveToCloud("B", "3", Record(), false);
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed android_bridge_exception", "failed ",
                                           "failed cloud_upload_replaced"));

    bridge.Script("saveToCloud", Reply::Late);
    StepSeconds(4);
    Upload("4");
    bridge.account = "bob";
    Upload("5");
    bridge.Release();
    StepSeconds(4);
    // In order: "5" is refused at once because the host's account has changed, then "3" and "4"
    // fail when the late answer is released.
    EXPECT_THAT(TakeAnswers(),
                ElementsAre("failed cloud_session_not_ready", "failed cloud_account_changed",
                            "failed cloud_account_changed"));
    EXPECT_THAT(bridge.Calls("saveToCloud"), ElementsAre("B|3"));
    EXPECT_TRUE(log.TakeErrors("UploadCloudSave threw"));
}

TEST_F(CloudSaveManagerTest, ACallbackThatThrowsStopsNeitherTheOthersNorTheQueue) {
    Upload("1");
    // This callback shares an upload with "3", whose callback must run even though this one
    // throws.
    Cloud().SaveToCloud("A", "2", [](bool, const std::string&) { Fail("broken"); }, false);
    Upload("3");
    StepSeconds(4);
    Upload("4");
    StepSeconds(4);
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok saved", "ok saved", "ok saved"));
    EXPECT_TRUE(log.TakeErrors("broken"));
}

TEST_F(CloudSaveManagerTest, ADownloadHoldsUploadsBackUntilItTimesOut) {
    bridge.Script("loadFromCloud", Reply::Late);
    Cloud().LoadFromCloud("A", Record());
    Upload("1");
    // The download gives up between 24.5 and 25.5 seconds, and its late answer must not reach the
    // callback a second time.
    StepSeconds(24.5);
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    StepSeconds(1);
    bridge.Release();
    Settle();
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed ", "ok saved"));
}

TEST_F(CloudSaveManagerTest, ADeleteCancelsUploadsAndFollowsTheRunningOne) {
    bridge.Script("saveToCloud", Reply::Late);
    Upload("1");
    Upload("2");
    Cloud().DeleteCloudArchive("A", Record());
    Cloud().DeleteCloudArchive("A", Record());
    Upload("3");
    StepSeconds(4);
    // The four are "1", "2", the second delete and "3"; the upload already on its way is answered
    // without waiting for the host.
    EXPECT_EQ(TakeAnswers(), std::vector<std::string>(4, "failed cloud_delete_in_progress"));
    // A delete sent now could be overtaken by the running upload, which would bring the archive
    // back.
    EXPECT_THAT(bridge.Calls("deleteCloudArchive"), IsEmpty());
    bridge.Release();
    StepSeconds(4);
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok success"));
    EXPECT_THAT(bridge.archives, IsEmpty());
}

TEST_F(CloudSaveManagerTest, ADeleteReportsHowItEnded) {
    bridge.archives.clear();
    for (const Reply reply : {Reply::Succeed, Reply::Fail, Reply::Throw, Reply::Never}) {
        bridge.Script("deleteCloudArchive", reply);
        Cloud().DeleteCloudArchive("A", Record());
        Settle();
    }
    // The delete without an answer is still waiting after 74 seconds and times out before 75.5.
    StepSeconds(74);
    EXPECT_THAT(TakeAnswers(), ElementsAre("ok no_archive", "failed network_error",
                                           "failed android_bridge_exception"));
    StepSeconds(1.5);

    bridge.Script("saveToCloud", Reply::Late);
    Cloud().SaveToCloud("A", "1", {}, false);
    Cloud().DeleteCloudArchive("A", Record());
    bridge.account = "bob";
    // The delete waited behind Ann's upload, and sending it now would act on Bob's account.
    bridge.Release();
    Settle();
    Cloud().DeleteCloudArchive("A", Record());
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed cloud_delete_timeout",
                                           "failed cloud_account_changed", "failed not_logged_in"));
    EXPECT_TRUE(log.TakeErrors("deleteCloudArchive threw"));
}

TEST_F(CloudSaveManagerTest, RegistrationIsRetriedUntilItSucceeds) {
    Restart();
    bridge.Script("registerCallback", Reply::Throw);
    bridge.Script("loadFromCloud", Reply::Fail);
    LogIn("ann");
    bridge.Script("registerCallback", Reply::Succeed);
    LogIn("ann");
    LogIn("ann");
    // The first login's registration throws, the second's succeeds and the third needs none.
    EXPECT_EQ(bridge.Calls("registerCallback").size(), 2u);
    EXPECT_TRUE(log.TakeErrors("registerCallback threw"));
}

}  // namespace
}  // namespace velmoria
