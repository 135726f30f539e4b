// Plays random stories of one device and two accounts against a cloud that is late, fails, loses
// answers and sends them out of order, and checks every upload as it leaves.
#include <set>

#include <fmt/format.h>

#include "base/Random.h"
#include "save/SaveFixture.h"

namespace velmoria {
namespace {

constexpr std::array Accounts{"ann", "bob"};
constexpr std::array Requests{"CheckLogin",  "Login",           "loadFromCloud",
                              "saveToCloud", "UploadCloudSave", "deleteCloudArchive"};

bool IsUpload(const ScriptedBridge::Call& call) {
    return call.method == "saveToCloud" || call.method == "UploadCloudSave";
}

class CloudChaosTest : public SaveFixture, public testing::WithParamInterface<int> {
protected:
    // Checked as each call leaves, because a download answered later in the same step would hide
    // an upload that went before it.
    CloudChaosTest() {
        bridge.onAnswer = [this](const ScriptedBridge::Call& call, const NativeMessage& answer) {
            if (answer.method == "OnCloudLoadResult") downloaded.insert(call.account);
        };
        bridge.onCall = [this](const ScriptedBridge::Call& call) {
            EXPECT_TRUE(!IsUpload(call) || downloaded.contains(call.account))
                << "uploaded before this run was sent the archive";
            if (call.method == "loadFromCloud" && std::exchange(loseADownload, false)) {
                restoreDownloads = true;
            }
        };
        MarkANewSave();
    }

    void PlayOneStep() {
        if (std::exchange(restoreDownloads, false)) bridge.Script("loadFromCloud", Reply::Succeed);
        const int roll = random.Next(100);
        if (roll < 20) return User().CompleteSandLevel(101, 0, 10, false, 5);
        if (roll < 35) return Ads().CheckLogin(Once<FlagCallback>());
        if (roll < 40) return Ads().UploadCloudSave(Once<ResultCallback>());
        if (roll < 50) return SwitchAccount();
        if (roll < 52) return bridge.SignOut();
        if (roll < 64) return ScriptARequest();
        if (roll < 74) return ReleaseALateAnswer();
        if (roll < 85) return Settle();
        if (roll < 88) return LoseTheNextDownload();
        if (roll < 94) return StepSeconds(roll < 91 ? 4 : 26);
        if (roll < 97) return User().ClearAllData(Once<FlagCallback>(), random.Next(2) == 0);
        Restart();  // which lets the run before it flush its pending upload
        CheckCalls();
        downloaded.clear();
        MarkANewSave();
    }

    // Each account has an archive from another device, bound to its owner, whose name it carries
    // in a field that the game never changes.
    void RefillArchives() {
        for (const char* account : Accounts) {
            const UserRunData other{.sand = {.shopDay = account},
                                    .sandCloudAccountId = account,
                                    .level = random.Next(1, 12)};
            bridge.archives.try_emplace(account, other.ToJson());
        }
    }

    // A save that this device began carries a name of its own in the same field, and belongs to
    // the account that it first goes to.
    void MarkANewSave() {
        if (!User().Sand().shopDay.empty()) return;
        User().Sand().shopDay = fmt::format("device {}", ++newSaves);
        User().SaveSand(false);
    }

    void CheckCalls() {
        for (const ScriptedBridge::Call& call : std::exchange(bridge.calls, {})) {
            if (!IsUpload(call)) continue;
            const UserRunData sent = UserRunData::FromJson(call.arguments[1]).value();
            const auto owner = owners.try_emplace(sent.sand.shopDay, call.account).first;
            EXPECT_EQ(owner->second, call.account) << "another player's save: " << owner->first;
            EXPECT_EQ(sent.sandCloudAccountId, call.account) << "not bound to its account";
            EXPECT_GE(sent.level, levelBefore[call.account]) << "progress was overwritten";
            ++uploads;
        }
        RefillArchives();
        for (const char* account : Accounts) levelBefore[account] = Archive(account).level;
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
    int uploads = 0;

private:
    template <class Callback>
    Callback Once() {
        return [answered = std::make_shared<bool>()](auto&&...) {
            EXPECT_FALSE(std::exchange(*answered, true)) << "answered twice";
        };
    }

    // Loses the answer of one download, or every other time holds it back so that it may come
    // after later ones, but spares the whole service, so that the accounts after it sync again.
    void LoseTheNextDownload() {
        loseADownload = true;
        bridge.Script("loadFromCloud", ++heldOrLost % 2 == 1 ? Reply::Late : Reply::Never);
    }

    void SwitchAccount() { bridge.account = bridge.accountAtLogin = Accounts[random.Next(2)]; }

    void ScriptARequest() {
        constexpr std::array replies{Reply::Succeed, Reply::Succeed, Reply::Succeed,
                                     Reply::Succeed, Reply::Late,    Reply::Late,
                                     Reply::Late,    Reply::Fail,    Reply::Never};
        const char* request = Requests[random.Next(Requests.size())];
        bridge.Script(request, replies[random.Next(replies.size())]);
    }

    void ReleaseALateAnswer() {
        const int waiting = static_cast<int>(bridge.LateAnswers());
        if (waiting > 0) bridge.Release(random.Next(waiting));
    }

    /// The accounts whose archive this run was sent.
    std::set<std::string> downloaded;
    /// Whose save each one is, by the name it carries.
    std::map<std::string, std::string> owners{{Accounts[0], Accounts[0]},
                                              {Accounts[1], Accounts[1]}};
    int newSaves = 0;
    bool loseADownload = false;
    int heldOrLost = 0;             ///< downloads whose answer was lost or held back
    bool restoreDownloads = false;  ///< after the lost one
    std::map<std::string, int> levelBefore;
};

TEST_P(CloudChaosTest, NoArchiveLosesProgressOrGetsAnotherPlayersSave) {
    bridge.accountAtLogin = Accounts[0];
    CheckCalls();
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        PlayOneStep();
        CheckCalls();
    }
    EXPECT_GT(uploads, 10) << "the story never got far enough to show anything";
}

INSTANTIATE_TEST_SUITE_P(Seeds, CloudChaosTest, testing::Range(1, 9));

}  // namespace
}  // namespace velmoria
