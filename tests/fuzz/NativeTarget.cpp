/*
 * Gives the game an arbitrary message from the native side and checks that it can go on. The first
 * line of the input names the method and the rest is its text. The method decides how far the game
 * is brought first: to the launch download, an upload, a deletion or a leaderboard. In those cases
 * the scripted bridge stays silent, so the input is the one answer to the request. Each input gets
 * a game of its own, so nothing carries over.
 */
#include "base/Log.h"
#include "framework/core/Settings.h"
#include "fuzz/Targets.h"
#include "support/game/SocialScreens.h"

namespace velmoria::fuzz {
namespace {

using Reply = ScriptedBridge::Reply;

constexpr const char* CloudReceiver = "CloudSaveManager";

class Answering {
public:
    Answering(std::string method, std::string text)
        : method_(std::move(method)), text_(std::move(text)) {
        // Starting the game is slow; quarter-second frames keep the rest of each input quick.
        game_.frameSeconds = 0.25;
        // The platform, the account and the saved level must be in place before Run starts the
        // game.
        game_.host.isAndroid = true;
        game_.host.bridge.account = "player";
        game_.SeedLevel(13);
    }

    void Run() {
        // These answers belong to the launch itself, so the game must not be booted before they
        // are sent.
        if (method_ == "OnCloudLoadResult" || method_ == "OnCloudLoadError") {
            AnswerTheFirstDownload();
        } else {
            game_.Boot();
            if (method_ == "OnCloudSaveSuccess" || method_ == "OnCloudSaveError" ||
                method_ == "OnCloudSaveStatus") {
                AnswerAnUpload();
            } else if (method_ == "OnCloudDeleteResult") {
                // Leaves before PlayOn, because the deletion ends at a label for quitting and not
                // in a game that can be played.
                return AnswerADeletion();
            } else if (method_ == "OnGetRankData" || method_ == "OnGetMyRankData") {
                AnswerTheLeaderboards();
            } else {
                // Flags, the end of the session, and names that nothing knows.
                Send(Settings::Current().receiverName);
                Send(CloudReceiver);
                game_.StepSeconds(1);
            }
        }
        PlayOn(game_);
    }

private:
    void Send(const std::string& receiver) {
        game_.host.bridge.Post({receiver, method_, text_});
        // The posted message is handled in a frame, not within Post.
        game_.Step();
    }

    void AnswerTheFirstDownload() {
        // Must come before Launch, which makes this request; otherwise the bridge's own reply
        // could arrive first.
        game_.host.bridge.Script("loadFromCloud", Reply::Never);
        game_.Launch();
        // An answer sent before its request would not test the handling of the download.
        game_.WaitUntil("the download",
                        [this] { return !game_.host.bridge.Calls("loadFromCloud").empty(); });
        Send(CloudReceiver);
        game_.WaitForScreen();
    }

    void OpenSettings() {
        game_.TapNode("BeachSettingsButton");
        game_.WaitForView(UIID::PanelSettings);
        // Two quarter-second frames let the opening view settle before a button on it is tapped.
        game_.StepSeconds(0.5);
    }

    void AnswerAnUpload() {
        OpenSettings();
        game_.host.bridge.Script("UploadCloudSave", Reply::Never);
        game_.TapNode("CloudSaveButton");
        Send(CloudReceiver);
        game_.StepSeconds(1);
    }

    void AnswerADeletion() {
        OpenSettings();
        game_.TapNode("ClearDataButton");
        game_.WaitForView(UIID::PanelClearDataConfirm);
        game_.StepSeconds(0.5);
        game_.host.bridge.Script("deleteCloudArchive", Reply::Never);
        game_.TapLabel("确认清除");
        Send(CloudReceiver);
        // Whatever the answer says, the clearing is over, and the save with it.
        game_.WaitForLabel("退出游戏");
        // This path skips PlayOn, so it looks at the log itself.
        if (const auto errors = game_.log.Errors(); !errors.empty()) Fail("{}", errors.front());
    }

    /// The social popup's board first, then the older one.
    void AnswerTheLeaderboards() {
        game_.host.bridge.Script("GetRankData", Reply::Never);
        game_.host.bridge.Script("GetMyRankData", Reply::Never);
        for (const bool older : {false, true}) {
            // The switch comes after the first board has closed, so the same id then opens the
            // older panel afresh.
            if (older) UseOlderPanels(game_);
            OpenAndSettle(game_, UIID::PanelRank);
            Send(Settings::Current().receiverName);
            game_.StepSeconds(1);
            UIMgr::Instance()->CloseAllView();
            game_.StepSeconds(0.5);
        }
    }

    GameHarness game_;
    std::string method_;
    std::string text_;
};

}  // namespace

void AnswerNatively(std::string_view input) {
    // Without a line break the whole input is the method: for "abc" the end is 3, and the smaller
    // of 4 and 3 keeps the start of the text within the range that substr accepts.
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    Answering(std::string(input.substr(0, lineEnd)),
              std::string(input.substr(std::min(lineEnd + 1, input.size()))))
        .Run();
}

}  // namespace velmoria::fuzz
