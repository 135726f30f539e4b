// Carries archive texts to and from the host application's cloud service, one request at a time.
// It spaces automatic uploads, times out downloads and deletes, and drops every result that
// belongs to another account than the one now signed in. Its waits run on real time.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/NativeBridge.h"
#include "engine/scene/Component.h"
#include "framework/platform/Callbacks.h"

namespace velmoria {

class CloudSaveManager : public Component {
public:
    static constexpr const char* NodeName = "CloudSaveManager";
    static constexpr double SaveIntervalSeconds = 3;
    static constexpr double LoadTimeoutSeconds = 25;
    static constexpr double DeleteTimeoutSeconds = 75;

    static CloudSaveManager* Instance();
    /// The account signed in now, or none.
    static std::string CurrentAccount();

    /// One upload runs and one waits; a later text replaces the waiting one. An upload with native
    /// progress is the player's own and does not wait for the spacing.
    void SaveToCloud(const std::string& archiveName, const std::string& jsonData,
                     ResultCallback callback, bool showNativeProgress);
    /// Success with an empty text means that there is no archive.
    void LoadFromCloud(const std::string& archiveName, ResultCallback callback);
    void LoadFromCloud(const std::string& archiveName, TextCallback callback);
    void DeleteCloudArchive(const std::string& archiveName, ResultCallback callback);

    void OnCloudSaveStatus(const std::string& code);
    void OnCloudSaveSuccess(const std::string& message);
    void OnCloudSaveError(const std::string& errorInfo);
    void OnCloudLoadResult(const std::string& json);
    void OnCloudLoadError(const std::string& errorInfo);
    void OnCloudDeleteResult(const std::string& result);
    bool OnMessage(std::string_view method, std::string_view text) override;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { FlushPendingSave(); }

private:
    static constexpr const char* JavaBridge = "CloudSaveBridge";
    static constexpr const char* JavaAdsManager = "AdsMgr";
    static constexpr const char* AccountChanged = "cloud_account_changed";
    static constexpr const char* BridgeException = "android_bridge_exception";
    static constexpr const char* DeleteInProgress = "cloud_delete_in_progress";
    static constexpr const char* SessionNotReady = "cloud_session_not_ready";

    struct SaveRequest {
        std::string ArchiveName;
        std::string JsonData;
        std::string AccountId;
        bool ShowNativeProgress = false;
        std::vector<ResultCallback> Callbacks;
    };
    struct LoadRequest {
        std::string archiveName;
        std::string accountId;
        ResultCallback callback;
        double deadline = 0;
        std::size_t asksLeft = 0;  ///< how many more times it may ask again after a dropped answer
        unsigned number = 0;       ///< which download this is, counted over the run
    };
    struct DeleteRequest {
        std::string archiveName;
        std::string accountId;
        ResultCallback callback;
        double deadline = 0;
        bool sent = false;
    };

    static bool CallNative(const char* className, const char* method,
                           const NativeArguments& arguments);
    void RegisterCallback();
    bool IsBusy() const { return _activeSave || load_; }

    static bool IsReady(bool showNativeProgress);
    static void AnswerAll(const std::vector<ResultCallback>& callbacks, bool success,
                          const std::string& message);
    void DropPendingSave(const std::string& error);
    void SchedulePendingSave();
    void FlushPendingSave();
    void StartPendingSave();
    void CompleteSave(bool success, const std::string& message);

    bool AskForLoad();
    void OnLoadAnswered(bool success, const std::string& text);
    /// Whether the archive is a save bound to another account than `account`.
    static bool IsBoundToAnother(const std::string& text, const std::string& account);
    void CompleteLoad(bool success, const std::string& text);
    void TryDelete();
    void FinishDelete(bool success, const std::string& result);

    std::optional<SaveRequest> _activeSave;
    std::optional<SaveRequest> _pendingSave;
    bool _flushPendingSave = false;
    double _lastSaveStartedAt = -999;
    std::optional<LoadRequest> load_;
    std::optional<DeleteRequest> delete_;
    bool _callbackRegistered = false;
    unsigned loadsStarted_ = 0;
    /// The number of the download that each request still owed an answer was made for, oldest
    /// first. A download that timed out stays here, because its answer may still come.
    std::deque<unsigned> unansweredLoads_;
};

}  // namespace velmoria
